/*
 * Builds the board of a failed level in the constructor and sends taps to its two buttons. The
 * numbers come from the level's result state, and the text on what was missing is the one that
 * `setupLevel` stored. Helpers of the base class add the figures and the goal text and carry out
 * the leaving; the code here picks positions, delays and destinations.
 */
#include "levelflow/fail_popup.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "state/globals.h"
#include "state/level_result.h"

namespace parvola {
namespace {

constexpr float kDrop = 80;
constexpr float kButtonDrop = 60;
constexpr Seconds kLeavesAfter = 400ms;
/// The board hangs a little below the window's top, so that its icing keeps clear of the wallet's pills above it.
constexpr Vec2 kUnderTheWallet{0, -12};
/// Shop 4 shows less of the height: there the board goes down with the wallet bar, and to the middle.
constexpr Vec2 kShop4Shift{50, -65 - 8};

}  // namespace

// The content does not grow: after the default delay of 500 ms it takes its full scale in one
// step, and the hop of its children is the entrance.
FailPopup::FailPopup()
    : ResultPopup("Quorrin  : FailPopup",
                  {.contentGrowth = 0s, .contentAnchor = {0.5f, 0.25f}, .childrenHop = true, .withSound = false}) {
    content().setPosition(isShop4() ? kShop4Shift : kUnderTheWallet);
    Create_PlayArea();
}

void FailPopup::Create_PlayArea() {
    Layer& board = content();
    // Tag 0 keeps the board's picture still while children with other tags hop.
    auto& panel = board.add<Sprite>({.at = {513, 449}, .tag = 0}, "LevelFailPopup.png");
    addTranslatedLabel(panel, {.at = {312, 535}}, "Level Failed!",
                       {.font = "comicbd_0.ttf", .size = 45, .box = {212, 40}});
    board.add<Label>({.at = {513, 593}}, fmt::format("{} {}", MultiLanguage("Level"), globals.whichLevel),
                     inPlayersLanguage({.font = "comicbd_0.ttf", .size = 55, .color = kBoardInk}));

    const Figures figures = addFigures(kDrop);
    countServed(figures.served);
    figures.coins.setText(fmt::format("{}", levelCoinsWithoutTips()));
    figures.tips.setText(fmt::format("{}", getCurLevel_GetTips()));

    // Both button pointers are set before the constructor ends, because the tap handlers use them
    // without a null check.
    level_ = &board.add<Sprite>({.at = {397, 323 - kButtonDrop}, .scale = 0}, "CommonLevel.png");
    retry_ = &board.add<Sprite>({.at = {621, 320 - kButtonDrop}, .scale = 0}, "SP_RetryBtn.png");
    growButton(*level_, 1s, "button_1.mp3");
    growButton(*retry_, 1.2s, "button_2.mp3");

    addGoalText({266, 512}, getCur_GoalTaskPerformNameFail(),
                "Oops!! Sorry, you were unable to serve required customer. Try Again...");
}

// The chain stops at the first part that takes the tap, so the wallet gets only what both buttons
// refused.
void FailPopup::onTap(Vec2 at) { tapLevel(at) || tapRetry(at) || wallet().tap(at); }

bool FailPopup::tapLevel(Vec2 at) {
    if (!level_->contains(at)) return false;
    pressToLeave(*level_, TapSound, kLeavesAfter, [] {
        demoClass::ShowFullScreenAd();
        goTo(Route::Hub, roundFade(1s));
    });
    return true;
}

bool FailPopup::tapRetry(Vec2 at) {
    if (!retry_->contains(at)) return false;
    pressToLeave(*retry_, TapSound, kLeavesAfter, leaveForRetry);
    return true;
}

}  // namespace parvola
