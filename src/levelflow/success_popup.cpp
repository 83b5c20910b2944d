/*
 * Shows a won level as a timeline of delayed actions and books its rewards apart from the
 * animations that show them. Building the board credits the first-win diamond, DisplayStar()
 * credits the coins of new stars, a finished video credits the level's coins, and Next credits
 * them on the way out. The constructor has to run before the level's new stars are stored, because
 * it notes the earlier best that decides which stars pay. Create_PlayArea() has to come before
 * DisplayStar(), which fills the bar it creates.
 */
#include "levelflow/success_popup.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "bridge/demo_class.h"
#include "engine/base/saturated.h"
#include "engine/services/audio.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/routes.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "levelflow/coin_burst.h"
#include "state/balances.h"
#include "state/challenges.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/level_result.h"
#include "state/progress.h"

namespace parvola {
namespace {

// With y growing upwards, parts that subtract this stand lower and parts that add it stand higher.
// The level coins' puff subtracts it like the board it rises from, so keep the two alike.
constexpr float kDrop = 15;
/// In shop 4 the wallet stands lower: the board goes down with it, so that the title's stars keep clear of its pills.
constexpr Vec2 kShop4Shift{50, -12};
// The spent video button is parked here rather than removed, so doubleReward_ stays a valid
// pointer while no tap can hit it.
constexpr Vec2 kOutOfReach{100000, 100000};
/// Where the coin puffs and bursts start, on the popup itself: they do not follow the board as it opens.
constexpr Vec2 kCoinsPuffAt{477, 447 - kDrop};
constexpr Vec2 kLevelCoinsPuffAt{385 + 100, 354 - kDrop};
constexpr Vec2 kDoubleRewardBurstAt{386, 353};
constexpr std::array kStarBurstsAt{Vec2{528, 515 + kDrop}, Vec2{638, 516 + kDrop}, Vec2{738, 516 + kDrop}};
constexpr auto kVideoPoll = "videoCallBack";

/// Where the count-ups and the prizes come, in seconds after the popup.
constexpr Seconds kTitleAt = 1s;
constexpr Seconds kTitleStarsAt = 2s;
constexpr Seconds kTitleStarStagger = 200ms;
constexpr Seconds kCoinsAt = 3s;
constexpr Seconds kLevelCoinsAt = 4s;
constexpr Seconds kDiamondAt = 5s;
// Has to be at least 200 ms after kDiamondAt, the time the diamond takes to shrink; what is left,
// here 100 ms, is the pause before the texts appear.
constexpr Seconds kDiamondLandsAt = 5.3s;
constexpr Seconds kDoubleRewardAt = 6s;
constexpr Seconds kRetryAt = 6.2s;
constexpr Seconds kNextAt = 6.4s;
constexpr Seconds kNextLeavesAfter = 2.4s;
constexpr Seconds kRetryLeavesAfter = 400ms;

struct TitleStar {
    float x;
    Scale scale;
    const char* sound;
};

constexpr std::array kTitleStars{TitleStar{78, 0.8f, "button_1.mp3"}, TitleStar{175, 1, "button_2.mp3"},
                                 TitleStar{273, 0.8f, "button_3.mp3"}};

Action pulseForever() { return forever(scaleTo(300ms, 1.1f, backOut), scaleTo(300ms, 1, backIn), wait(1s)); }

std::string number(int value) { return fmt::format("{}", value); }

TextStyle boardStyle(float size, Color color, Size box) {
    return {.font = "comicbd_0.ttf", .size = size, .color = color, .box = box};
}

}  // namespace

// The achievement counts rise here, so build one popup per win. The board ends at {0, -5}, or at
// {50, -17} in shop 4.
SuccessPopup::SuccessPopup()
    : ResultPopup("Quorrin  : SuccessPopup", {.contentGrowth = 0s,
                                              .contentAnchor = {0.5f, 0.25f},
                                              .contentScale = 0.85f,
                                              .childrenHop = true,
                                              .withSound = false}),
      earlierBestStars_(GetHowManyStarInPerticularLevel(globals.whichLevel)) {
    incAchievment(kStarsEarned, getCurLevel_GetStar());
    incAchievment(kTipsEarned, getCurLevel_GetTips());
    content().setPosition(Vec2{0, 25 - 30} + (isShop4() ? kShop4Shift : Vec2{}));
}

// The pause covers the whole tree two levels up, this popup included, so resume() has to come
// after it or the popup would stand still too. Without a grandparent the call does nothing.
void SuccessPopup::PauseMethod() {
    Node* shop = parent();
    if (!shop || !shop->parent()) return;
    shop->parent()->pauseTree();
    resume();
}

void SuccessPopup::Create_PlayArea() {
    Layer& board = content();
    board.add<Sprite>({.at = {520, 401}, .tag = 0, .scale = 2.5f}, "Surprize_Rays.png").run(forever(rotateBy(1s, 30)));
    board.add<Sprite>({.at = {520, 401}, .tag = 0}, "SP_Popup.png");
    addTitle();
    board.add<Label>({.at = {513, 593 + kDrop}}, fmt::format("{} {}", MultiLanguage("Level"), globals.whichLevel),
                     inPlayersLanguage(boardStyle(70, kBoardInk, {260, 29})));
    starBar_.emplace(board);

    const Figures figures = addFigures(kDrop);
    countServed(figures.served);
    const int tips = getCurLevel_GetTips();
    countUp(figures.coins, levelCoinsWithoutTips(), kCoinsAt, 1s, number, [this] {
        AddParticle(*this, "SuccessCoinParticle.plist", kCoinsPuffAt, {.removesWhenFinished = true, .z = 100});
    });
    countUp(figures.tips, tips, kCoinsAt, 1s, number, [] { audio().playEffect("coin count.mp3"); });

    addLevelCoins();
    addDiamond();
    addDoubleReward();
    addButtons();
    addGoalText({266, 491}, getCur_GoalTaskPerformNameSuccess(), "Congrats!! You served the required customers.");
}

// The plate appears at 1 s at four times its size and has settled by 1.5 s, before the first star
// grows at 2 s. The stars are its children at z -1, so they rise from behind it.
void SuccessPopup::addTitle() {
    auto& plate =
        content().add<Sprite>({.at = {520, 668}, .tag = 0, .scale = 4, .visible = false}, "SP_PopupTitle.png");
    addTranslatedLabel(plate, {.at = {176, 52}}, "Success", boardStyle(45, kWhite, {212, 40}));
    plate.run(
        wait(kTitleAt), appear(), [] { audio().playEffect("success sound.mp3"); }, scaleTo(500ms, 1));

    for (std::size_t i = 0; i < kTitleStars.size(); ++i) {
        const TitleStar& star = kTitleStars.at(i);
        auto& sprite =
            plate.add<Sprite>({.at = {star.x, 54}, .z = -1, .anchor = {0.5f, 0}, .scale = 0}, "SP_PopupTitleStar.png");
        // The third star, i = 2, starts at 2 + 2 x 0.2 = 2.4 s; its sound follows the growth, at
        // 2.9 s.
        sprite.run(wait(kTitleStarsAt + kTitleStarStagger * static_cast<double>(i)),
                   scaleTo(500ms, star.scale, backOut),
                   [sound = std::string(star.sound)] { audio().playEffect(sound); });
    }
}

void SuccessPopup::addLevelCoins() {
    auto& scoreBorder = content().add<Sprite>({.at = {436, 352 - kDrop}}, "SP_CoinScoreBord.png");
    levelCoins_ =
        &scoreBorder.add<Label>({.at = {65, 38}, .anchor = {0, 0.5f}}, "0",
                                TextStyle{.font = "comicbd_0.ttf", .size = 45, .box = {66, 45}, .align = kAlignLeft});
    // This only shows the sum, which tapNext() credits. The label is kept in a member because
    // pollDoubleReward() overwrites it with the doubled sum.
    countUp(*levelCoins_, getCurLevel_GetCoin(), kLevelCoinsAt, 1s, number, [this] {
        audio().playEffect("coin count.mp3");
        AddParticle(*this, "SuccessCoinParticle.plist", kLevelCoinsPuffAt, {.removesWhenFinished = true, .z = 100});
    });
}

void SuccessPopup::addDiamond() {
    Layer& board = content();
    // The caption has the cream from the board's inner edge to the coins' board, and from the diamond up to the strip.
    auto& caption = addTranslatedLabel(board, {.at = {255, 388 - kDrop}, .anchor = {0.255f, 0.4f}, .visible = false},
                                       "Completion Reward", boardStyle(44, kBoardInk, {165, 56}));
    auto& amount = board.add<Label>({.at = {248, 340 - kDrop}, .anchor = {0, 0.5f}, .visible = false}, "+1",
                                    TextStyle{.font = "comicbd_0.ttf", .size = 25, .color = kBoardInk});
    auto& shadow = board.add<Sprite>({.at = {309, 337 - kDrop}, .z = 1}, "SP_DiamondShadow.png");
    auto& diamond = shadow.add<Sprite>({.at = shadow.center(), .z = 1, .scale = 8, .visible = false}, "SP_Diamond.png");

    diamond.run(wait(kDiamondAt), appear(), scaleTo(200ms, 1), wait(kDiamondLandsAt - kDiamondAt - 200ms),
                [&diamond, &caption, &amount] {
                    audio().playEffect("diamond effect.mp3");
                    caption.show();
                    amount.show();
                    AddParticle(diamond, "WelcomeStarParticle.plist", diamond.center(), {.z = 10});
                    AddParticle(diamond, "SuccessDiamondParticle.plist", diamond.center(),
                                {.removesWhenFinished = true, .z = 10});
                });

    // The diamond shows on every win, but a shop's level gives it once.
    if (!getCurLevel_DiamondStatus(globals.whichLevel)) {
        // Flag and diamond are booked while the board is being built, not when the diamond lands
        // at 5.3 s, so leaving early does not lose it.
        setCurLevel_DiamondStatus(globals.whichLevel, true);
        INCDiamond(1);
    }
}

void SuccessPopup::addDoubleReward() {
    // With the offer spent, doubleReward_ stays null, which tapDoubleReward() tests for.
    if (getCurLevel_VideoStatus(globals.whichLevel)) return;
    doubleReward_ = &content().add<Sprite>({.at = {644, 363 - kDrop}, .visible = false}, "SP_VideoBtn.png");
    doubleReward_->add<Sprite>({.at = {-6, 36}}, "SP_Video.png");
    doubleReward_->add<Sprite>({.at = {-6, 36}}, "SP_VideoIcon.png").run(pulseForever());
    addTranslatedLabel(*doubleReward_, {.at = {25, 56}, .anchor = {0, 0.5f}, .rotation = -5}, "Double Your Reward",
                       boardStyle(45, kWhite, {156, 24}));
    doubleReward_
        ->add<Label>({.at = {124, 39}, .rotation = -5}, "\u00d72", TextStyle{.font = "comicbd_0.ttf", .size = 25})
        .run(pulseForever());
    doubleReward_->run(wait(kDoubleRewardAt), appear());
}

// tapRetry() and tapNext() use these pointers without a test, so Create_PlayArea() has to run
// before a tap can reach the popup.
void SuccessPopup::addButtons() {
    retry_ = &content().add<Sprite>({.at = {362, 238}, .scale = 0}, "SP_RetryBtn.png");
    next_ = &content().add<Sprite>({.at = {677, 238}, .scale = 0}, "SP_NextBtn.png");
    growButton(*retry_, kRetryAt, "button_2.mp3");
    growButton(*next_, kNextAt, "button_3.mp3");
}

void SuccessPopup::DisplayStar(float percentage) {
    // Counted before the early return, so that a win without stars still counts as a won level.
    incAchievment(kLevelsWon, 1);
    if (getCurLevel_GetStar() <= 0 || !starBar_) return;
    // Paid in the frame in which the level end stores the stars, so that no quit or kill can keep the stars without
    // their coins; the coins that burst from the bar only show them going to the wallet.
    INCCoin(newStarCoins());
    starBar_->fill(percentage, getCurLevel_GetStar(), [this] { payStars(); });
}

// With an earlier best of 1 and 3 stars now, the loop adds the coins of stars 2 and 3; at 10, 20
// and 30 coins a star that makes 50. A win that does not beat the earlier best leaves the loop
// empty and pays 0.
int SuccessPopup::newStarCoins() const {
    const std::array coins{getCurLevel_GetPerStar1Coin(), getCurLevel_GetPerStar2Coin(), getCurLevel_GetPerStar3Coin()};
    int sum = 0;
    // Stars count from 1 and the array from 0. The cap keeps a larger star count from reaching
    // past the last star.
    for (int star = earlierBestStars_ + 1; star <= std::min(getCurLevel_GetStar(), ResultStarBar::kStars); ++star) {
        sum += coins.at(star - 1);
    }
    return sum;
}

// Goes through the same stars as newStarCoins(), so that coins fly for just the stars that were
// paid; change the two loops together. Nothing is credited here.
void SuccessPopup::payStars() {
    if (!starBar_) return;
    for (int star = earlierBestStars_ + 1; star <= std::min(getCurLevel_GetStar(), ResultStarBar::kStars); ++star) {
        Sound_StarFill();
        AddCoinToPanel(kStarBurstsAt.at(star - 1));
    }
}

void SuccessPopup::AddCoinToPanel(Vec2 at) { burstCoins(*this, at, wallet().coinTarget()); }

void SuccessPopup::update() {
    if (starBar_) starBar_->popPassedStars();
    ResultPopup::update();
}

// The chain stops at the first handler that returns true, so a tap does one thing at most, and the
// wallet gets what the buttons leave.
void SuccessPopup::onTap(Vec2 at) { tapRetry(at) || tapNext(at) || tapDoubleReward(at) || wallet().tap(at); }

bool SuccessPopup::tapRetry(Vec2 at) {
    if (!retry_->contains(at)) return false;
    pressToLeave(*retry_, ButtonSound, kRetryLeavesAfter, [] { leaveForRetry(); });
    return true;
}

bool SuccessPopup::tapNext(Vec2 at) {
    if (!next_->contains(at)) return false;
    globals.isSuccessCall = true;
    // The leaving step credits the level's coins ahead of the ad and the change of scene. It
    // captures nothing, so it does not touch the popup.
    pressToLeave(*next_, ButtonSound, kNextLeavesAfter, [] {
        INCCoin(getCurLevel_GetCoin());
        demoClass::ShowFullScreenAd();
        goTo(Route::Hub, fadeThroughBlack(100ms));
    });
    return true;
}

bool SuccessPopup::tapDoubleReward(Vec2 at) {
    // It answers only once it shows.
    if (!doubleReward_ || !doubleReward_->isVisible() || !doubleReward_->contains(at)) return false;
    TapEffect(*doubleReward_);
    ButtonSound();
    Touch_Method(500ms);
    if (getCurLevel_VideoStatus(globals.whichLevel)) return true;
    demoClass::showVideoAd(keys::doubleRewardVideo(globals.WHICHPARVOLA, globals.whichLevel));
    // showVideoAd() is given no callback, so the reward is noticed by looking for its flag in each
    // frame.
    everyFrame(kVideoPoll, [this](Seconds) { pollDoubleReward(); });
    return true;
}

// Stops polling and clears the reward flag along with the payment, so that one finished video pays
// once. The key is built again from the globals, so shop and level have to stay the same while the
// video runs.
void SuccessPopup::pollDoubleReward() {
    const auto reward = keys::doubleRewardVideo(globals.WHICHPARVOLA, globals.whichLevel);
    if (!demoClass::isItemUnlock(reward)) return;
    unschedule(kVideoPoll);
    // The coins are credited with the flag that spends the offer; the coins that fly only show it.
    store().setBool(reward, false);
    setCurLevel_VideoStatus(globals.whichLevel, true);
    const int coins = getCurLevel_GetCoin();
    // With 120 level coins this credits 120, the board then shows 240, and tapNext() credits the
    // other 120.
    INCCoin(coins);
    burstCoins(*this, kDoubleRewardBurstAt, wallet().coinTarget());
    // 2LL widens the product, so that doubling a large sum cannot overflow an int before
    // saturated() limits it.
    levelCoins_->setText(number(saturated(2LL * coins)));
    doubleReward_->setPosition(kOutOfReach);
}

}  // namespace parvola
