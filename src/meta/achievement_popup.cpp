/*
 * Lists a shop's achievements as rows of a scrolling list and lets the player claim them. The
 * constructor reads the entries once and builds a row for each; from then on one position links
 * entry, row and button tag. A press on a claim button asks claimAchievement(), and only if that
 * agrees does the row change and do the prizes fly to the counters. Rows claimed earlier are given
 * the same look as soon as the list is built.
 */
#include "meta/achievement_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/audio.h"
#include "kit/effects.h"
#include "kit/prize_flight.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/globals.h"

namespace parvola {
namespace {

// Opacity doubles as state: AchivHolderPressed() refuses a row at any other value, so fading a row
// for its looks would also lock it.
constexpr int kOpaqueHolder = 255;
constexpr int kClaimedHolder = 150;
constexpr int kHolderTag = 100;
// Stays clear of the holders' tags, which start at 100, for up to 400 rows.
constexpr int kClaimTag = 500;
constexpr int kClaimLabelTag = 101;
constexpr int kDiamondTag = 102;
constexpr float kRowGap = 15;
constexpr Vec2 kCoinCounter{358, 740};
constexpr Vec2 kDiamondCounter{483, 743};

constexpr Color kRowRed{205, 37, 23};

// Holds a share of the popup made at the start, so that it lives on while it is off the screen.
std::shared_ptr<AchievementPopup> keptFromStart;

/// A row's title stands above its stitching, below the rim and short of the claim button.
constexpr Size kTitleBox{410, 32};

TextStyle whiteOnButton(float size, Size box) {
    return {.font = "comicbd_0.ttf", .size = size, .outline = {.color = kBlack, .width = 2}, .box = box};
}

void turnForever(Node& node, Seconds round) { node.run(forever(rotateBy(round, 360))); }

}  // namespace

// list_ takes its size from panel_, and members are initialised in the order of their declaration,
// so panel_ has to be declared first.
AchievementPopup::AchievementPopup(std::function<void()> onClosed)
    : Popup("pellumar : AchievementPopup", {.dimmerFade = 700ms, .contentDelay = 100ms, .contentGrowth = 0s}),
      onClosed_(std::move(onClosed)),
      panel_(content().add<Sprite>({.at = {516, 384}}, "AC_PopUp.png")),
      list_(content().add<ScrollView>(
          {}, ScrollOptions{.view = {panel_.size().width - 50, panel_.size().height - 50}, .bar = kBlack})) {
    content().setZ(1);
    addCloseButton({932, 631});
    dimmer().setScaleX(1.4f);
    setInputGate(content());

    auto& plate = panel_.add<Sprite>({.at = {panel_.size().width / 2, 506}, .z = -1}, "AC_NameHolder.png");
    addTranslatedLabel(plate, {.at = {plate.size().width / 2, 39.5f}}, "Achievements",
                       // Shrunk rather than grown: a long word in some languages would leave the plate sideways.
                       {.font = "comicbd_0.ttf", .size = 45, .color = {230, 30, 30}, .box = {330, 40}});

    const Rect panelBox = panel_.boundingBox();
    list_.setAnchor({0, 0});
    // The list is the panel's sibling, not its child, so its corner comes from the panel's box.
    // The 25 on each side make up the 50 taken off its size.
    list_.setPosition(panelBox.origin + Vec2{25, 25});

    entries_ = prepareAchievementList(globals.WHICHPARVOLA);
    const float rowHeight = Sprite("ACV_Holder.png").size().height + kRowGap;
    // Rows stack upwards with entry 0 at the bottom: if rows are 115 apart, position 2 stands at
    // 70 + 230 = 300.
    for (int position = 0; position < static_cast<int>(entries_.size()); ++position) {
        addRow(position, 70 + rowHeight * static_cast<float>(position));
    }
    list_.setContentSize({list_.size().width, rowHeight * static_cast<float>(entries_.size())});
    setProgress();
    // Has to follow setProgress(), whose bar actions it replaces in the claimed rows.
    IsAchivementComplete();
}

void AchievementPopup::addRow(int position, float y) {
    const AchievementEntry& entry = entries_.at(static_cast<std::size_t>(position));
    Row row;
    auto pressed = [this](Button& sender) { AchivHolderPressed(sender); };
    row.holder = &list_.content().add<Button>({.at = {list_.size().width / 2, y}}, ButtonPictures{"ACV_Holder.png"},
                                              pressed, kHolderTag + position);
    Button& holder = *row.holder;
    const Size h = holder.size();

    addTranslatedLabel(holder, {.at = {h.width / 2 - 20, h.height - 25}}, entry.text,
                       {.font = "comicbd_0.ttf",
                        .size = 40,
                        .color = kRowRed,
                        .outline = {.color = kWhite, .width = 1},
                        .box = kTitleBox});
    auto& trophy = holder.add<Sprite>({.at = {60, h.height / 2 - 5}}, "AC_Trophy.png");
    auto& rays = trophy.add<Sprite>({.at = trophy.center(), .z = -1, .scale = 0.8f}, "RecomRaysPlayArea.png");
    turnForever(rays, 5s);
    holder.add<Label>({.at = {148, h.height / 2 - 13}}, fmt::format("+{}", entry.diamonds),
                      TextStyle{.font = "Arial Rounded MT Bold.ttf",
                                .size = 20,
                                .color = {20, 90, 220},
                                .outline = {.color = kWhite, .width = 1},
                                .box = {40, 18}});
    row.diamond = &holder.add<Sprite>({.at = {140, h.height / 2 - 35}, .z = 1, .tag = kDiamondTag, .scale = 0.7f},
                                      "SP_Diamond.png");

    const std::string claimPicture = entry.complete ? "AchivClaimBtn.png" : "AchivRewardBtn.png";
    row.claim = &holder.add<Button>({.at = {h.width - 90, h.height / 2}}, ButtonPictures{claimPicture}, pressed,
                                    kClaimTag + position);
    Button& claim = *row.claim;
    const Size b = claim.size();
    claim.add<Sprite>({.at = claim.center()}, "AC_BtnLine.png");
    claim.add<Sprite>({.at = {30, 25}}, "AC_BtnCoin.png");
    row.claimLabel = &addTranslatedLabel(claim, {.at = {b.width / 2, b.height - 25}, .z = 1, .tag = kClaimLabelTag},
                                         entry.complete ? "Claim" : "Reward", whiteOnButton(30, {120, 26}));
    claim.add<Label>({.at = {b.width / 2 + 10, 25}}, std::to_string(entry.coins), whiteOnButton(30, {120, 30}));

    auto& back = holder.add<Sprite>({.at = {h.width / 2 - 20, h.height / 2 - 30}}, "AC_ProgressBack.png");
    const Size p = back.size();
    row.bar = &back.add<ProgressDisplay>({.at = back.center() + Vec2{0, 2}}, "AC_ProgressFill.png",
                                         ProgressDisplay::Fill::Rightwards);
    back.add<Sprite>({.at = {0, p.height / 2}}, "AC_Imgcoin.png");
    for (int star = 0; star < 3; ++star) {
        const float x = p.width * (2 + static_cast<float>(star)) / 4;
        row.stars.at(static_cast<std::size_t>(star)) =
            &back.add<Sprite>({.at = {x, p.height / 2 + 2}}, "AC_StarBack.png");
    }
    back.add<Label>(
        {.at = {90, 17}}, fmt::format("{}/{}", entry.shown, entry.target),
        TextStyle{.font = "comicbd_0.ttf", .size = 50, .outline = {.color = kBlack, .width = 1}, .box = {100, 21}});
    // The copy holds pointers to the same nodes. Rows are added in order of position, so rows_ and
    // entries_ share their index.
    rows_.push_back(row);
}

void AchievementPopup::setProgress() {
    for (std::size_t position = 0; position < rows_.size(); ++position) {
        const AchievementEntry& entry = entries_.at(position);
        // Cuts to whole percent: 2 of 3 gives 66.67 and then 66, which still lights the second
        // star. The target has to be above zero.
        const auto percent = static_cast<float>(
            static_cast<int>(static_cast<float>(entry.shown * 100) / static_cast<float>(entry.target)));
        rows_[position].bar->run(progressTo(1s, percent));
        // By 1.5 s the bar's 1 s run is over. The stars follow the bar rather than the entry, so a
        // claimed row, whose bar is sent to 100, lights all three.
        run(wait(1.5s), [this, position] {
            const Row& row = rows_.at(position);
            const float reached = row.bar->percentage();
            const std::array<bool, 3> lit{reached >= 33, reached >= 66, reached > 99};
            for (std::size_t star = 0; star < 3; ++star) {
                if (!lit.at(star)) continue;
                row.stars.at(star)->setPicture("AC_StarFill.png");
                turnForever(*row.stars.at(star), 1s);
            }
        });
    }
}

int AchievementPopup::litStars(int position) const {
    const auto& stars = rows_.at(static_cast<std::size_t>(position)).stars;
    // Knows a lit star by the picture that setProgress() gives it, so the two names have to change
    // together. Until the stars are lit the count is 0.
    return static_cast<int>(
        std::ranges::count_if(stars, [](const Sprite* star) { return star->picture().name == "AC_StarFill.png"; }));
}

void AchievementPopup::IsAchivementComplete() {
    for (std::size_t position = 0; position < rows_.size(); ++position) {
        if (!entries_[position].claimed) continue;
        Row& row = rows_[position];
        row.holder->setOpacity(kClaimedHolder);
        row.claimLabel->setText("Achieved");
        // Without this, the run to the entry's own percentage and the run to 100 would drive the
        // same bar at once.
        row.bar->stopActions();
        row.bar->run(progressTo(1s, 100));
    }
}

void AchievementPopup::Start_Vocal() {
    // Starting from the bottom lets the later scroll pass all the rows on its way to the top.
    list_.jumpToBottom();
    Popup::Start_Vocal();
    content().run(wait(100ms), [this] { list_.scrollToTop(1.5s); });
}

void AchievementPopup::AchivHolderPressed(Button& sender) {
    // Tag 503 gives position 3. The holder of that row has tag 103, which gives -397, so a press
    // beside the claim button does nothing.
    const int position = sender.actionTag() - kClaimTag;
    if (position < 0 || position >= static_cast<int>(rows_.size())) return;
    Row& row = rows_.at(static_cast<std::size_t>(position));
    if (row.holder->opacity() != kOpaqueHolder) return;
    // A refusal leaves the row as it was. What follows only records and shows the claim; the two
    // flights ignore the amounts they are handed.
    if (!claimAchievement(globals.WHICHPARVOLA, position)) return;
    entries_.at(static_cast<std::size_t>(position)).claimed = true;
    TapSound();
    TapEffect(sender);
    row.holder->setOpacity(kClaimedHolder);
    row.holder->run(wait(500ms), scaleTo(300ms, 1.1f, backOut), scaleTo(500ms, 1));
    row.claimLabel->setText("Achieved");
    const AchievementEntry& entry = entries_.at(static_cast<std::size_t>(position));
    AddCoinToPanel(entry.coins, sender.windowPosition());
    AddDimondToPanel(entry.diamonds, row.diamond->windowPosition());
}

// The start arrives as a window position, because the rows scroll, and is turned into the popup's
// space, where the counter's place is given.
void AchievementPopup::AddCoinToPanel(int /*amount*/, Vec2 from) { flyPrizes(*this, toLocal(from), kCoinCounter); }

void AchievementPopup::AddDimondToPanel(int /*amount*/, Vec2 from) {
    flyPrizes(*this, toLocal(from), kDiamondCounter,
              {.picture = "ShopTopPanel_Diamond.png", .tail = "DiamondMoveParticle.plist", .whooshes = true});
}

void AchievementPopup::closeTapSound() { ButtonSound(); }

void AchievementPopup::close() {
    dimmer().run(fadeOut(450ms));
    // Told at once, about a second before the popup leaves the screen.
    if (onClosed_) onClosed_();
    // Removal comes last, since it may destroy a popup that nothing else holds.
    content().run(wait(1s), PopupCloseSFX, scaleTo(0s, 0, backIn), [this] {
        setSwallowing(false);
        removeFromParent();
    });
}

// Made without a callback, which close() allows for. A second call would replace the popup kept by
// the first.
void keepAchievementPopup() {
    keptFromStart = std::make_shared<AchievementPopup>();
    AchivementPop = keptFromStart;
}

}  // namespace parvola
