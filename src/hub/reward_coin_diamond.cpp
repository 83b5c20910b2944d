/*
 * Builds the hub scene and answers its taps. The constructor puts up the fixed buttons and one
 * child screen, then holds input back for the opening. From there Display steps forward through
 * grid, picker and intro, and BackRedirect goes from the picker to the grid; both find the current
 * child by its tag, so no separate state variable is kept. Popups report back through callbacks
 * that refresh a badge or wake a button, and leaving saves the tools clock before the route
 * changes.
 */
#include "hub/reward_coin_diamond.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "engine/scene/input.h"
#include "engine/services/store.h"
#include "engine/video/resources.h"
#include "hub/daily_challenge.h"
#include "kit/effects.h"
#include "kit/factories.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "levelflow/level_screen.h"
#include "levelflow/wellcome.h"
#include "meta/achievement_badge.h"
#include "meta/achievement_popup.h"
#include "meta/language_selection.h"
#include "meta/rate_us_popup.h"
#include "meta/settings_popup.h"
#include "state/balances.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/tools_clock.h"
#include "upgrades/power_up.h"

namespace parvola {
namespace {

constexpr Seconds kOpeningHold = 2s;
constexpr int kPopupZ = 10000;
/// While the language picker is open, the settings button is marked just below full opacity and opens nothing.
constexpr int kSettingsAsleep = 254;
/// The daily challenge opens above every other popup.
constexpr int kDailyChallengeZ = 100000000;
constexpr int kDailyChallengeGlobalZ = 1000000;
constexpr int kRateUsZ = 10000;

// The two helpers move in opposite directions by I5_Width, so that buttons follow the edges of a
// wider view. With I5_Width at 80, a left button stands at x = -20 and a design x of 978 becomes
// 1058.
Vec2 atWindowEdge(float fromTop) { return {60 - static_cast<float>(globals.I5_Width), kWindowSize.height - fromTop}; }

Vec2 atRightEdge(Vec2 design) { return design + Vec2{static_cast<float>(globals.I5_Width), 0}; }

void pulseForever(Node& badge) { badge.run(forever(scaleTo(300ms, 1.1f), scaleTo(300ms, 1))); }

}  // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// The wallet is handed background_ and the clock topPanel_, so those sprites must stay declared
// above both.
RewardCoinDiamond::RewardCoinDiamond()
    : background_(add<Sprite>({.at = kWindowCenter}, "DC_backgrund.png")),
      childBack_(add<Sprite>({.at = atWindowEdge(50), .visible = false}, "MainscreenBackButton.png")),
      achievements_(add<Sprite>({.at = atWindowEdge(130)}, "AchivementBtn.png")),
      leave_(add<Sprite>({.at = atWindowEdge(50)}, "MainscreenBackButton.png")),
      topPanel_(add<Sprite>({.at = {491, 746}, .opacity = 0}, "RewardCoinDiamond_UpPanel.png")),
      wallet_(*this, background_,
              WalletBarPlace{.firstX = 280, .storeZ = 0, .amountSize = 26, .amountAnchor = kLabelAnchor}),
      clock_(*this, topPanel_) {
    resources().dropUnusedTextures();
    playMenuMusic();
    store().setBool(keys::kPlayAreaRunning, false);
    demoClass::ZorvikPromotion_HideMoreButton();
    run(wait(500ms), [] { demoClass::Show_Banner(); });
    globals.isHintRunning = false;
    globals.isStartingHint = 0;
    store().setBool(keys::kInPlayArea, false);
    announceScreen("Quorrin : RewardCoinDiamond");

    add<AchievementNotification>({.z = AchievementNotification::kZ, .tag = AchievementNotification::kTag});
    achievementsBadge_ = &achievements_.add<Sprite>({.at = {14, 12}}, "EscalationMark.png");
    // Needs achievementsBadge_, set just above, because it writes the badge's visibility straight
    // away.
    ExclamtionAchievementShow();
    pulseForever(*achievementsBadge_);

    // The retry flag is used up here: it is cleared before the picker opens, so the next visit
    // starts at the level grid unless the flag is set again. The rating popup is considered only
    // on the grid path.
    if (store().getBool(keys::kFromRetry)) {
        store().setBool(keys::kFromRetry, false);
        addPowerUp();
        childBack_.show();
    } else {
        addLevelGrid();
        if (RateUsPopup::isDue()) add<RateUsPopup>({.z = kRateUsZ});
    }
    addDailyChallenge();
    settings_ = &add<Sprite>({.at = atRightEdge({978, 636})}, "MS_SettingButton.png");
    language_ = &add<Sprite>({.at = atRightEdge({978, 550})}, "MS_LanguageButton.png");
    clock_.TimerStart();

    input().setEnabled(false);
    // Balances are read again on every frame, so code that pays or spends need not tell this
    // screen.
    everyFrame("showBalances", [this](Seconds) { wallet_.refresh(); });
    if (globals.isIphone5) setScaleX(0.8f);
    setInputGate(background_);
    // Input comes back through an action on the background, so stopping that action within the
    // first 2 s would leave input switched off.
    background_.run(wait(kOpeningHold), [] { input().setEnabled(true); });
}

void RewardCoinDiamond::addLevelGrid() { add<LevelScreen>({.tag = kLevelGridTag}, *this); }

void RewardCoinDiamond::addPowerUp() { add<PowerUp>({.tag = kPowerUpTag}, *this); }

void RewardCoinDiamond::removeChild(int tag) {
    if (Node* child = childWithTag(tag)) child->removeFromParent();
}

void RewardCoinDiamond::addDailyChallenge() {
    auto& button = add<Sprite>({.at = atRightEdge({926, 724})}, "DailyChallenge_thumb.png");
    dailyChallenge_ = &button;
    auto& rays = button.add<Sprite>({.at = {34, 39}, .z = -1, .scale = 0.5f}, "RecomRays.png");
    rays.run(forever(rotateBy(5s, 360)));
    auto& badge = button.add<Sprite>({.at = {58, 14}, .visible = isDailyChallengeDone()}, "EscalationMark.png");
    dailyChallengeBadge_ = &badge;
    // The badge pulses even while hidden, so showing it later takes no more than a change of
    // visibility.
    pulseForever(badge);
    // The box keeps clear of the cream plate's rim, so that a long title such as "Tägliche Aufgaben" does not fill it.
    addTranslatedLabel(button, {.at = {139, 41}}, "Daily Challenges",
                       {.font = "comicbd_0.ttf", .size = 40, .color = {121, 0, 7}, .box = {104, 50}});
}

// Moves one step per call, round the loop grid, picker, intro, grid. The else-if chain matters:
// with separate ifs, the picker added by the first branch would be found by the second and
// replaced at once. If none of the three tags is present, nothing happens.
void RewardCoinDiamond::Display() {
    if (childWithTag(kLevelGridTag)) {
        leave_.hide();
        childBack_.show();
        removeChild(kLevelGridTag);
        addPowerUp();
    } else if (childWithTag(kPowerUpTag)) {
        removeChild(kPowerUpTag);
        add<WellCome>({.tag = kIntroTag}, *this);
    } else if (childWithTag(kIntroTag)) {
        leave_.show();
        childBack_.hide();
        removeChild(kIntroTag);
        addLevelGrid();
    }
}

// Does nothing unless the picker is up. It hides the child back button but does not show the leave
// button; tapChildBack does that a second later.
void RewardCoinDiamond::BackRedirect() {
    if (!childWithTag(kPowerUpTag)) return;
    childBack_.hide();
    removeChild(kPowerUpTag);
    addLevelGrid();
}

bool RewardCoinDiamond::onTouchBegan(Vec2 at) {
    wallet_.tap(at);
    tapDailyChallenge(at);
    // The chain stops at the first button that takes the tap. The child back button and the leave
    // button share one position, so the order makes the child back button win and keeps a single
    // tap from doing both. The wallet and the daily challenge are offered every touch beforehand,
    // whatever the chain does.
    static_cast<void>(tapChildBack(at) || tapLeave(at) || tapSettings(at) || tapAchievements(at) || tapLanguage(at));
    return true;
}

void RewardCoinDiamond::ExclamtionAchievementShow() {
    // The collect flags are brought up to date before the badge's test is asked, both at start-up
    // and when the achievements popup calls back.
    keepCollectFlagsUpToDate();
    achievementsBadge_->setVisible(AchievementNotification::isAchievementExclamationMarkShow());
}

bool RewardCoinDiamond::tapSettings(Vec2 at) {
    // Opacity doubles as a lock here: tapLanguage sets 254, which differs from kOpaque, so the tap
    // is refused until the picker's callback restores full opacity. A fade on this button would
    // block it in the same way.
    if (!settings_->contains(at) || settings_->isBusy() || settings_->opacity() != kOpaque) return false;
    TapSound();
    TapEffect(*settings_);
    add<SettingsPopup>({.z = kPopupZ, .tag = kStoreTag});
    return true;
}

bool RewardCoinDiamond::tapAchievements(Vec2 at) {
    if (!achievements_.contains(at) || achievements_.isBusy()) return false;
    TapSound();
    TapEffect(achievements_);
    auto& popup = add<AchievementPopup>({.z = kPopupZ, .tag = kStoreTag}, [this] { ExclamtionAchievementShow(); });
    popup.setSwallowing(true);
    AchivementPop = handleOf(popup);
    return true;
}

bool RewardCoinDiamond::tapLanguage(Vec2 at) {
    if (!language_->contains(at) || language_->isBusy() || language_->opacity() != kOpaque) return false;
    settings_->setOpacity(kSettingsAsleep);
    TapSound();
    TapEffect(*language_);
    add<LanguageSelection>({.z = kPopupZ, .tag = kStoreTag}, [this] { settings_->setOpacity(kOpaque); });
    return true;
}

void RewardCoinDiamond::tapDailyChallenge(Vec2 at) {
    if (!dailyChallenge_->contains(at)) return;
    TapSound();
    TapEffect(*dailyChallenge_);
    // The callback asks for the done state afresh, so the badge follows what happened in the popup
    // rather than what held when it opened.
    auto& popup = add<DailyChallenge>({.z = kDailyChallengeZ, .tag = kStoreTag},
                                      [this] { dailyChallengeBadge_->setVisible(isDailyChallengeDone()); });
    popup.setGlobalZ(kDailyChallengeGlobalZ);
}

bool RewardCoinDiamond::tapChildBack(Vec2 at) {
    // A hidden button keeps its position, so visibility is tested along with the hit.
    if (!childBack_.contains(at) || !childBack_.isVisible()) return false;
    input().setEnabled(false);
    TapSound();
    TapEffect(childBack_);
    BackRedirect();
    // Input stays closed for the second in which the grid replaces the picker. Without that, a
    // quick second tap on the same spot could reach the leave button and quit the hub.
    run(wait(1s), [this] {
        input().setEnabled(true);
        leave_.show();
    });
    return true;
}

bool RewardCoinDiamond::tapLeave(Vec2 at) {
    if (!leave_.contains(at) || !leave_.isVisible()) return false;
    // Running effects are stopped before the tap sound starts; the other way round, the tap sound
    // would be cut off too. Input is then disabled so that a second tap during the 300 ms delay
    // cannot start another change of scene.
    audio().stopAllEffects();
    unscheduleAll();
    TapSound();
    TapEffect(leave_);
    disableInput();
    after(300ms, [] {
        saveToolsClock();
        goTo(Route::ShopSelection, roundFade(1s));
    });
    return true;
}

}  // namespace parvola
