/*
 * Shows the offered languages as flags, applies the one tapped and restores the saved one on
 * request. The index k ties it together: it gives a flag's place in the grid, its picture number k
 * + 1 and its entry in kLanguageColumns. The constructor fills flags_ in that order, onTap turns a
 * touch into k, and pick stores the entry and goes to the hub. onClosed_ belongs to close alone; a
 * pick does not run it.
 */
#include "meta/language_selection.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {
namespace {

constexpr Seconds kOpeningDelay = 1s;
constexpr Seconds kPickLock = 1.5s;
constexpr std::array kFlagX{154.0f, 387.0f, 620.0f, 853.0f};
constexpr std::array kFlagY{509.0f, 318.0f};

// Four flags to a row: k = 5 gives column 1 of row 1, so {387, 318}. An index of 8 or more throws
// from at().
Vec2 flagPosition(std::size_t k) { return {kFlagX.at(k % 4), kFlagY.at(k / 4)}; }

}  // namespace

bool isOfferedLanguage(int column) { return std::ranges::find(kLanguageColumns, column) != kLanguageColumns.end(); }

void restoreLanguage() {
    const int saved = store().getInt(keys::kLanguage);
    // A saved value outside the table leaves LanguageID as it was.
    if (isOfferedLanguage(saved)) globals.LanguageID = saved;
}

LanguageSelection::LanguageSelection(std::function<void()> onClosed)
    : Popup("Quorrin  : LanguageSelection", {.contentAnchor = {0.5f, 0.25f}}), onClosed_(std::move(onClosed)) {
    addCloseButton({981, 605});
    addTranslatedLabel(content(), {.at = {511, 651}, .tag = 0}, "Language Selection",
                       {.font = "comicbd_0.ttf", .size = 55, .box = {600, 50}});
    content().add<Sprite>({.at = {509, 391}, .tag = 0}, "LS_Popup.png");
    // Before the flags, so that they are drawn over it.
    highlight_ = &content().add<Sprite>({}, "LS_Selected Effect.png");
    // Stays 0 if LanguageID matches no entry, so the highlight then falls on the first flag.
    std::size_t current = 0;
    for (std::size_t k = 0; k < kLanguageColumns.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        auto& flag = content().add<Sprite>({.at = flagPosition(k)}, fmt::format("LS_Flag_{}.png", n));
        const Size f = flag.size();
        auto& button =
            flag.add<Sprite>({.at = {f.width / 2, f.height / 2 - 90}}, k == 6 ? "LS_button-2.png" : "LS_button.png");
        const Size b = button.size();
        button.add<Sprite>({.at = {b.width / 2, b.height / 2 - 5}}, fmt::format("LS_FlagText_{}.png", n));
        flags_.at(k) = &flag;
        if (kLanguageColumns.at(k) == globals.LanguageID) current = k;
    }
    highlight_->setPosition(flagPosition(current));
}

void LanguageSelection::Start_Vocal() {
    // Unseen in its first second, the picker lets no touch through either.
    dimmer().run(wait(kOpeningDelay), fadeIn(700ms));
    content().run(wait(kOpeningDelay), PopupOpenSFX, scaleTo(0s, 1, backOut));
    for (const auto& child : content().children()) {
        // Children tagged 0, such as the title and the board, stay still while the others hop.
        if (child->tag() != 0) child->run(wait(kOpeningDelay), jumpBy(1.5s, {}, {.height = 20}, backInOut));
    }
}

void LanguageSelection::onTap(Vec2 at) {
    for (std::size_t k = 0; k < flags_.size(); ++k) {
        if (flags_.at(k)->contains(at)) {
            pick(static_cast<int>(k));
            return;
        }
    }
}

void LanguageSelection::pick(int k) {
    Sprite& flag = *flags_.at(static_cast<std::size_t>(k));
    TapEffect(flag);
    TapEffect(*highlight_);
    ButtonSound();
    // The lock of 1.5 s outlasts the 400 ms before the hub opens, so no second flag can be picked
    // in between.
    Touch_Method(kPickLock);
    highlight_->setPosition(flag.position());
    // Set and stored before goTo runs, because the hub takes its texts from the new language.
    globals.LanguageID = kLanguageColumns.at(static_cast<std::size_t>(k));
    store().setInt(keys::kLanguage, globals.LanguageID);
    content().run(wait(400ms), [] { goTo(Route::Hub); });
}

void LanguageSelection::close() {
    leave([this] {
        PopupCloseSFX();
        if (onClosed_) onClosed_();
    });
}

}  // namespace parvola
