#include "wallet/insufficient_gems.h"

#include <array>

#include "engine/widgets/label.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"

namespace parvola {
namespace {

/// The red of the not-enough popups' title and message, brighter than the boards' `kBoardInk`.
constexpr Color kLackInk{123, 12, 16};

struct Lack {
    const char* popup;
    const char* storeButton;
    const char* title;
    const char* message;
};

constexpr std::array kLacks{
    Lack{"IG_popup_Coin.png", "IG_StoreBtn_Coin.png", "Insufficient Coins",
         "You do not have enough coins to complete this purchase"},
    Lack{"IG_popup_Diamond.png", "IG_StoreBtn_Diamond.png", "Insufficient Gems",
         "You do not have enough gems to complete this purchase"},
    Lack{"IG_popup_Tool.png", "IG_StoreBtn_Tool.png", "Insufficient Tools",
         "You do not have enough tools to complete this purchase"},
};

}  // namespace

InsufficientGems::InsufficientGems() : Popup("Quorrin  : InsufficientGems") { addCloseButton({789, 602}); }

void InsufficientGems::Create_PlayArea_With(bool coins, bool gems, bool tools) {
    // Without a lack named, it is the coins that are lacking.
    kind_ = Wallet::Coins;
    if (!coins && gems) kind_ = Wallet::Diamonds;
    if (!coins && !gems && tools) kind_ = Wallet::Tools;
    // The title lies between the icing and the plate of the message; the message keeps inside that plate.
    constexpr Size kTitleBox{363, 44};
    constexpr Size kMessageBox{450, 78};
    const Lack& lack = kLacks.at(static_cast<int>(*kind_));
    content().add<Sprite>({.at = {510, 431}}, lack.popup);
    storeButton_ = &content().add<Sprite>({.at = {515, 309}}, lack.storeButton);
    addTranslatedLabel(*storeButton_, {.at = {148, 38}}, "Store",
                       {.font = "comicbd_0.ttf", .size = 40, .color = kWhite, .box = {139, 50}});
    addTranslatedLabel(content(), {.at = {512, 561}}, lack.title,
                       {.font = "comicbd_0.ttf",
                        .size = 40,
                        .color = kLackInk,
                        .outline = {.color = kWhite, .width = 2},
                        .box = kTitleBox});
    addTranslatedLabel(content(), {.at = {521, 411}}, lack.message,
                       {.font = "comicbd_0.ttf", .size = 40, .color = kLackInk, .box = kMessageBox});
}

void InsufficientGems::onTap(Vec2 at) {
    if (storeButton_ && storeButton_->contains(at)) goToStore();
}

void InsufficientGems::goToStore() {
    ButtonSound();
    TapEffect(*storeButton_);
    Touch_Method(1.1s);
    disableInput();
    dimmer().run(fadeOut(450ms));
    content().run(wait(400ms), scaleTo(0s, 0, backIn), wait(100ms), [this] {
        // The store takes the popup's place, one above it.
        openStore(*parent(), z() + 1, *kind_);
        removeFromParent();
    });
}

}  // namespace parvola
