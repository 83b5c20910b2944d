/*
 * Asks for a rating at level milestones and opens the store page if the player agrees. isDue both
 * decides and records the offer, so a caller that gets true is expected to show the prompt. The
 * constructor lets the board in from the top and pops the texts and buttons up in turn; a tap on
 * either button then removes the popup after a short delay.
 */
#include "meta/rate_us_popup.h"

#include "bridge/web_pages.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/timed_actions.h"
#include "meta/prompt.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {
namespace {

constexpr int kMilestone = 10;
constexpr Vec2 kWindowTop{0, 800};

}  // namespace

bool RateUsPopup::isDue() {
    // WHICHPARVOLA counts from 1 and LevelReach from 0; a shop out of range is never due.
    const int shop = globals.WHICHPARVOLA - 1;
    if (shop < 0 || shop >= kShopCount) return false;
    const int level = globals.LevelReach.at(shop);
    // Level 20 is due once for each shop and level 25 is not. Level 0 needs its own test, as it
    // also divides by ten.
    if (level <= 0 || level % kMilestone != 0 || store().getBool(keys::rateUsOffered(shop, level))) return false;
    // Kept before the prompt shows, so that leaving the hub at once does not bring it back.
    store().setBool(keys::rateUsOffered(shop, level), true);
    return true;
}

RateUsPopup::RateUsPopup()
    : gate_(add<Sprite>({.at = kWindowCenter}, "Complete_PopupBg_Dark.png")),
      shade_(add<Sprite>({.at = kWindowCenter, .opacity = 100}, "Complete_PopupBg_Dark.png")),
      content_(add<Layer>({.at = kWindowTop, .z = 1})),
      no_(content_.add<Sprite>({.at = {408, 292}, .z = 1, .scale = 0}, "Update_BtnNo.png")),
      yes_(content_.add<Sprite>({.at = {617, 292}, .z = 1, .scale = 0}, "Update_BtnYes.png")) {
    announceScreen("brevastolk : RateUsPopup");
    setSwallowing(true);
    setInputGate(gate_);

    // The second move has the same target and only holds the board for 400 ms. The squash starts
    // after 1.9 s.
    content_.run(wait(100ms), moveTo(400ms, {}), moveTo(400ms, {}), wait(1s), scaleTo(200ms, {1.1f, 0.9f}),
                 scaleTo(200ms, {0.9f, 1.1f}), scaleTo(200ms, 1));
    content_.run(wait(400ms), FxSoundAction("level popup up in.mp3", 520ms));

    content_.add<Sprite>({.at = kWindowCenter + Vec2{0, 40}}, "RateUs_Popup.png");
    auto& title = addPromptLabel(content_, {.at = {549, 568}}, "Like The Game?",
                                 {.size = 25, .outline = {174, 32, 6}, .box = {280, 125}, .sizeInOtherLanguages = 25});
    auto& message =
        addPromptLabel(content_, {.at = {550, 402}}, "Then Please Rate Us & Give Your Precious Review!",
                       {.size = 35, .outline = {145, 56, 27}, .box = {500, 90}, .sizeInOtherLanguages = 40});
    addPromptLabel(no_, {.at = {94, 40}}, "Later",
                   {.size = 30, .outline = {0, 67, 144}, .box = {110, 40}, .sizeInOtherLanguages = 30});
    addPromptLabel(yes_, {.at = {94, 40}}, "5 Star",
                   {.size = 30, .outline = {198, 64, 4}, .box = {110, 40}, .sizeInOtherLanguages = 30});

    title.run(popIn(1s, 1.5f));
    message.run(popIn(1.2s, 1.5f));
    no_.run(popIn(1.5s, 2));
    yes_.run(popIn(1.7s, 2));
}

bool RateUsPopup::onTouchBegan(Vec2 at) {
    const bool later = no_.contains(at);
    const bool rates = !later && yes_.contains(at);
    if (!later && !rates) return true;
    Sprite& chosen = rates ? yes_ : no_;
    TapSound();
    // This wait on the gate node outlasts the 300 ms until removal, so the gate is still busy when
    // the popup goes.
    gate_.run(wait(3s));
    TapEffect(chosen);
    content_.run(wait(300ms), [this, rates] {
        if (rates) {
            // Records the tap on the button, before the page opens; whether a rating follows is
            // not known here. "Later" leaves this key alone.
            store().setBool(keys::kUserRatingDone, true);
            openPage(WebPage::Store);
        }
        removeFromParent();
    });
    return true;
}

}  // namespace parvola
