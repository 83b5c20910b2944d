/*
 * Runs the bar above the play area: the level's clock, the coin bar with its stars, the count of
 * served customers and the two boosts. A one-second tick counts down the time that setTimer
 * stored, until it runs out or stopTimer ends it. Coins from a serve fly to the counter as
 * sprites, and the total, the bar and the stars follow when they land. Progress is also written to
 * the current level's result, with the split over the stars added when the clock ends or is
 * stopped. Boost stocks live in the store, while the opacity of each button tells whether it can
 * be used.
 */
#include "play/top_panel.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/services/random.h"
#include "engine/services/store.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/texts.h"
#include "play/customers.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/level_result.h"
#include "state/shop_config.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

/// The coin counter, where the coins of a serve fly to.
constexpr Vec2 kCoinCounter{285, 752};
constexpr auto kFont = "ARLRDBD.TTF";
// The name under which the tick is scheduled; unscheduling must use the same one to stop the
// clock.
constexpr auto kCountdown = "countdown";
// Opacity serves as the button's state: anything but kOpaque blocks a tap. This value is so close
// to opaque that the button looks unchanged while the music plays.
constexpr int kMusicRunning = 254;
constexpr int kClockUsed = 150;
constexpr std::array<const char*, 5> kWords{"Quick!", "Nice!", "Cool!", "Great!", "Combo!"};
constexpr std::array<Color, 5> kWordColors{
    {{0, 255, 0}, {119, 209, 248}, {240, 147, 63}, {209, 203, 125}, {147, 250, 43, 252}}};

TextStyle counterStyle(float size) { return {.font = kFont, .size = size, .outline = {kBlack, 1}}; }

}  // namespace

PlayAreaTopPanel::PlayAreaTopPanel(ShopFloor& shop) : shop_(shop) {
    // A level without a serve must not show the coins of the level before.
    setCurLevel_GetCoin(0);
    setCurLevel_GetTips(0);

    auto& background = add<Sprite>({.at = {407, 780}, .z = 1, .anchor = {0.5f, 1}}, "PA_TopPanel_BG.png");
    background_ = &background;
    musicGlow_ = &background.add<Sprite>({.at = {369, -22}, .visible = false}, "M_Timer_Music_BG.png");
    // The glow and the notes are animated from the start but hidden, so MusicAction only has to
    // show and hide them.
    musicGlow_->run(forever(fadeTo(1s, 200), fadeTo(1s, kOpaque)));
    musicNotes_ = &background.add<Sprite>({.at = {369, 11}, .visible = false}, "M_Timer_Music_1.png");
    musicNotes_->run(forever(animate({"M_Timer_Music_1.png", "M_Timer_Music_2.png", "M_Timer_Music_3.png"}, 200ms)));

    auto& frame = background.add<Sprite>({.at = {166, 25}, .z = 2}, "PA_TopPanel_CP_BG.png");
    coinBar_ = &frame.add<ProgressDisplay>({.at = frame.center(), .z = 3}, "PA_TopPanel_CP_ProgressFill.png",
                                           Fill::Rightwards);
    auto& coinHolder = frame.add<Sprite>({.at = {-10, 18}, .z = 4}, "PA_TopPanel_CP_CoinUP.png");
    coinIcon_ = &coinHolder.add<Sprite>({.at = {23, 24}, .z = 4}, "PA_TopPanel_CP_CoinUPCoin.png");
    coinCounter_ = &frame.add<Label>({.at = {15, 20}, .z = 10, .anchor = {0, 0.5f}}, "0", counterStyle(25));
    for (int star = 0; star < kMostStarsAtALevel; ++star) {
        // There are three positions here, so kMostStarsAtALevel can't grow beyond 3 without adding
        // more.
        const float x = std::array{105.0f, 162.0f, 218.0f}[star];
        auto& line = frame.add<Sprite>({.at = {x, 16}, .z = 5}, "PA_TopPanel_CP_StarBackLine.png");
        stars_[star] = &line.add<Sprite>({.at = {6, 28}, .z = 6}, "PA_TopPanel_CP_StarBG.png");
        starFills_[star] = &stars_[star]->add<ProgressDisplay>({.at = stars_[star]->center(), .z = 3},
                                                               "PA_TopPanel_CP_StarFill.png", Fill::Rightwards);
    }

    auto& customerBox = background.add<Sprite>({.at = {394, 25}, .z = 2}, "PA_TopPanel_CustomerBG.png");
    const TextStyle plain{.font = kFont, .size = 30};
    // The two labels share one point, one anchored at its right edge and the other at its left, so
    // they meet at the slash however wide the numbers are. The minutes and seconds do the same.
    servedLabel_ = &customerBox.add<Label>({.at = {82, 20}, .anchor = {1, 0.5f}}, "00/", plain);
    targetLabel_ = &customerBox.add<Label>({.at = {82, 20}, .anchor = {0, 0.5f}}, "00", plain);

    auto& timerBox = background.add<Sprite>({.at = {755, 22}, .z = 2}, "PA_TopPanel_TimerBG.png");
    minutesLabel_ = &timerBox.add<Label>({.at = {94, 26}, .anchor = {1, 0.5f}}, "00:", counterStyle(30));
    secondsLabel_ = &timerBox.add<Label>({.at = {94, 26}, .anchor = {0, 0.5f}}, "00", counterStyle(30));

    musicButton_ = &background.add<Sprite>({.at = {517, 22}}, "PA_TopPanel_MusicBG.png");
    clockButton_ = &background.add<Sprite>({.at = {630, 22}}, "PA_TopPanel_ClockBG.png");
    // A stock keeps inside the dark window at the button's right end.
    TextStyle stock = counterStyle(40);
    stock.box = {30, 24};
    musicStock_ = &musicButton_->add<Label>({.at = {59, 22}, .z = 10, .anchor = {0, 0.5f}}, "0", stock);
    clockStock_ = &clockButton_->add<Label>({.at = {59, 22}, .z = 10, .anchor = {0, 0.5f}}, "0", stock);
    // The stock shows from the start: behind the upgrade overlay, before its Start refreshes it.
    UpdateMusicTimerCount();

    listenForTouches({.began = [this](Vec2 at) { return onTouch(at); }});
}

void PlayAreaTopPanel::setTimer(float minutes, float seconds) {
    if (getPowerUP(kMoreTime)) {
        // The power-up adds 15 percent, worked out in hundredths of a second to stay in integers.
        // 2:30 is 150 seconds, which gives 17250 hundredths, so 2 minutes and 172 % 60 = 52
        // seconds; the remaining half second is dropped.
        const int hundredths = static_cast<int>(minutes * 60 + seconds) * 115;
        const int wholeMinutes = hundredths / 6000;
        const int wholeSeconds = hundredths / 100 % 60;
        minutes = static_cast<float>(wholeMinutes);
        seconds = static_cast<float>(wholeSeconds);
    }
    minutes_ = static_cast<int>(minutes);
    // 60 itself stays: 0:60 counts down from 60.
    seconds_ = std::min(static_cast<int>(seconds), 60);
    showTime();
}

void PlayAreaTopPanel::showTime() {
    minutesLabel_->setText(fmt::format("{:02d}:", minutes_));
    secondsLabel_->setText(fmt::format("{:02d}", seconds_));
}

void PlayAreaTopPanel::setCustomerTarget(int customers) {
    // The power-up raises the target by two customers, so it makes the level longer to complete.
    customerTarget_ = getPowerUP(kMoreCustomers) ? customers + 2 : customers;
    targetLabel_->setText(fmt::format("{:02d}", customerTarget_));
    servedLabel_->setText("00/");
}

void PlayAreaTopPanel::UpdateMusicTimerCount() {
    musicStock_->setText(fmt::format("{}", store().getInt(keys::kMusicBoosts)));
    clockStock_->setText(fmt::format("{}", store().getInt(keys::kTimeBoosts)));
}

// The first tick comes from the schedule, so the time should be set with setTimer before this
// call.
void PlayAreaTopPanel::ActivateTopPanel() {
    every(kCountdown, 1s, [this] { tick(); });
}

void PlayAreaTopPanel::tick() {
    // A tutorial step holds the clock.
    if (globals.isHintRunning || globals.isStartingHint) return;

    // The old value picks the case: above 0 only the seconds change, at 0 a minute is borrowed,
    // and with no minutes left the time is over. 1:00 goes to 0:59, and 0:00 stays on display
    // until the following tick ends the level.
    const int before = seconds_;
    seconds_ = before - 1;
    if (before > 0) {
        secondsLabel_->setText(fmt::format("{:02d}", seconds_));
    } else if (minutes_ > 0) {
        --minutes_;
        seconds_ = 59;
        showTime();
    } else {
        logDebug("Time Over");
        shop_.TimerOverCallback();
        setAllStatus();
        unschedule(kCountdown);
        // A running clock never reports -1 seconds, so this pair marks a level whose time ran out.
        setCurLevel_RemainingTime(0, -1);
        return;
    }
    setCurLevel_RemainingTime(minutes_, seconds_);
}

// Ends the clock early. Unlike the end in tick(), it leaves the last reported remaining time in
// place.
void PlayAreaTopPanel::stopTimer() {
    setAllStatus();
    unschedule(kCountdown);
}

int PlayAreaTopPanel::starsEarned() const { return static_cast<int>(std::ranges::count(starStarted_, true)); }

void PlayAreaTopPanel::setAllStatus() {
    // Clears all the stars first, so that one not earned now doesn't keep coins from before. The
    // result counts stars from 1, the arrays here from 0.
    for (int star = 1; star <= kMostStarsAtALevel; ++star) setCurLevel_GetPerStarCoin(star, 0);
    setCurLevel_TargetCustomer(customerTarget_);
    setCurLevel_ServedCustomer(served_);

    // The coins of a won level are split over its stars; the third takes what the other two leave.
    const int target = coinTarget_;
    const int total = coinTotal_;
    std::array<int, kMostStarsAtALevel> coins{};
    if (starStarted_[0]) coins[0] = target * 40 / 100;
    if (starStarted_[1]) coins[1] = target / 5;
    if (starStarted_[2]) {
        // The third star gets its 40 percent plus what was earned above the target. With target
        // 100 and total 120 the stars get 40, 20 and 60.
        coins[2] = target * 40 / 100 + (target * 40 / 100 < total ? total - target : 0);
        // Integer division can lose a coin. With target and total both 101 the parts are 40, 20
        // and 40, so the third is raised to 41.
        if (coins[0] + coins[1] + coins[2] < total) coins[2] = total - coins[0] - coins[1];
    }
    for (int star = 0; star < kMostStarsAtALevel; ++star) {
        if (starStarted_[star]) setCurLevel_GetPerStarCoin(star + 1, coins[star]);
    }

    const int stars = starsEarned();
    currentShopConfig().SetNumberOfStarsAtLevel(globals.whichLevel, stars);
    setCurLevel_GetStar(stars);
    logDebug("star coins {} {} {}, stars {}", coins[0], coins[1], coins[2], stars);
}

// Makes a text that pops up, rises, fades and then removes itself. The returned label is therefore
// good only for changes made right away and must not be stored.
Label& PlayAreaTopPanel::riser(Node& holder, Vec2 at, const std::string& text, TextStyle style, Seconds delay) {
    auto& label = holder.add<Label>({.at = at, .z = 100, .scale = Scale{0.5f, 0}}, text, std::move(style));
    label.run(wait(delay), together(scaleTo(500ms, 1, bounceOut), moveBy(1s, {0, 50})), fadeOut(200ms), removeSelf());
    return label;
}

void PlayAreaTopPanel::AddCoinToPanel(int coins, Vec2 at, float patience) {
    Sound_CoinAdd();
    int tip = 0;
    if (getPowerUP(kExtraTips)) {
        // Tips are cut to whole coins. For 10 coins the power-up gives 5 whatever the patience,
        // and without it a patience above 20 gives 2. Below 4 coins the quarter comes to 0 and no
        // tip is shown.
        tip = static_cast<int>(std::abs(static_cast<float>(coins) * 0.5f));
    } else if (patience > 20) {
        tip = static_cast<int>(std::abs(static_cast<float>(coins) * 0.25f));
    }
    if (tip > 0) {
        // The longer delay lets the coin text, which starts at the same point after 200ms, rise
        // out of the way first.
        riser(*this, at, fmt::format("+{} {}", tip, MultiLanguage("Tips")),
              {.font = kFont, .size = 30, .color = {7, 108, 195}, .outline = {kWhite, 2}}, 800ms);
        tipTotal_ += tip;
    }
    AddParticle(*this, rng().coinFlip() ? "CoinGenParticleRound.plist" : "CoinGenParticle.plist", at,
                {.removesWhenFinished = true, .z = 100});
    riser(*this, at, fmt::format("+{}", coins),
          {.font = kFont, .size = 40, .color = kWordColors[rng().below(4)], .outline = {kBlack, 2}}, 200ms);

    for (int i = 0; i < 3; ++i) {
        // Three coins fly, but only the first has the tail and makes the sounds, so that these
        // aren't tripled. It is also drawn on top.
        auto& coin = add<Sprite>({.at = at, .z = 100 - i, .scale = 0}, "CommonCoinOnDesk.png");
        if (i == 0) AddParticle(coin, "CoinGenTail.plist", coin.center());
        const Seconds stagger = 50ms * i;
        coin.run(
            wait(stagger), together(scaleTo(200ms, 0.5f, bounceOut), jumpBy(300ms, {}, {.height = 20})),
            wait(stagger + 50ms),
            [i] {
                if (i == 0) Sound_CoinGo();
            },
            together(moveTo(1s, kCoinCounter), sequence(scaleTo(300ms, 2), scaleTo(700ms, 0.5f))),
            [this, i, paid = coins + tip] {
                if (i == 0) {
                    Sound_StarGoInPanel();
                    hopCoinIcon(3, 500ms);
                }
                // Paid as the last coin lands.
                if (i == 2) IncreaseCoinProgress(static_cast<float>(paid));
            },
            fadeOut(100ms), removeSelf());
    }
}

void PlayAreaTopPanel::AddAppriciationCoin(int coins, Vec2 at, int wordType) {
    Sound_ExtraCoinAdd();
    // Types 1 to 5 name a word directly; 6 draws one of the first four, so never "Combo!", and
    // keeps the style's own colour. For any other value kWords.at throws.
    const int word = wordType == 6 ? rng().below(4) : wordType - 1;
    TextStyle style = inPlayersLanguage({.font = kFont, .size = 30, .outline = {kBlack, 2}});
    if (wordType >= 1 && wordType <= 5) style.color = kWordColors[wordType - 1];
    auto& label = add<Label>({.at = at, .z = 100, .scale = Scale{0.5f, 0}},
                             fmt::format("{} +{}", MultiLanguage(kWords.at(word)), coins), style);
    AddParticle(label, "SmallTextParticle.plist", label.center(), {.removesWhenFinished = true, .z = 100});
    label.run(
        together(scaleTo(500ms, 1, bounceOut), moveBy(1s, {0, 50})), fadeOut(200ms),
        [this, at, coins] {
            // The coin is added to the panel, not to the label, because the label removes itself
            // right after this step. The offset of 50 is how far the label has risen.
            auto& coin = add<Sprite>({.at = at + Vec2{0, 50}, .z = 100}, "CommonCoinOnDesk.png");
            AddParticle(coin, "CoinGenTail.plist", coin.center());
            Sound_CoinGo();
            coin.run(
                together(moveTo(500ms, kCoinCounter), sequence(scaleTo(200ms, 2), scaleTo(300ms, 0.5f))),
                [this, coins] {
                    Sound_StarGoInPanel();
                    IncreaseCoinProgress(static_cast<float>(coins));
                    hopCoinIcon(1, 200ms);
                },
                fadeOut(100ms), removeSelf());
        },
        removeSelf());
}

void PlayAreaTopPanel::hopCoinIcon(int hops, Seconds time) {
    coinIcon_->run(jumpBy(time, {}, {.height = 3, .count = hops}));
    // One flip takes 100ms, so five of them fill the 500ms of the three hops, while a single one
    // fits into the short 200ms hop.
    const int flips = hops > 1 ? 5 : 1;
    // A scale of -1 in x mirrors the icon, which looks like a coin turning. It ends at 1, so the
    // icon is left the right way round.
    coinIcon_->run(repeat(flips, sequence(scaleTo(50ms, Scale{-1, 1}), scaleTo(50ms, 1))));
}

// Adds coins to the total, or takes them away if the amount is negative, and updates the bar, the
// counter and the result.
void PlayAreaTopPanel::IncreaseCoinProgress(float coins) {
    // A throw-away early in a level would otherwise leave a debt.
    coinTotal_ = std::max(0, static_cast<int>(static_cast<float>(coinTotal_) + coins));
    // Without a coin target there is nothing to divide by, so the bar is full as soon as there are
    // coins. With one, 50 coins of 200 give a share of 25.
    float share = coinTotal_ > 0 ? 100 : 0;
    if (coinTarget_ > 0) share = static_cast<float>(coinTotal_) / static_cast<float>(coinTarget_) * 100;

    // Stars are checked after the bar has moved, against its real fill, so that a star starts only
    // once the bar has reached it. One payment can start several.
    coinBar_->run(progressTo(200ms, share), [this] {
        const float filled = coinBar_->percentage();
        for (int star = kMostStarsAtALevel - 1; star >= 0; --star) {
            if (filled >= kStarShares.at(star)) startStar(star);
        }
    });
    coinCounter_->setText(fmt::format("{}", coinTotal_));
    setCurLevel_GetCoin(coinTotal_);
    setCurLevel_GetTips(tipTotal_);
}

void PlayAreaTopPanel::startStar(int star) {
    // A star once started stays, even if the coins fall below it again.
    if (starStarted_[star]) return;
    // Set before the animation, so a second payment during it can't start the star again, and
    // starsEarned() counts it at once.
    starStarted_[star] = true;
    Sprite& icon = *stars_[star];
    starFills_[star]->run(progressTo(500ms, 100), [&icon] {
        icon.run(
            scaleTo(200ms, 1.5f),
            [&icon] {
                AddParticle(icon, "SuccessStarParticle.plist", icon.center(), {.removesWhenFinished = true, .z = 10});
                Sound_StarFill();
            },
            scaleTo(200ms, 1));
    });
}

void PlayAreaTopPanel::IncreaseCustomerCount() {
    ++served_;
    setCurLevel_ServedCustomer(served_);
    servedLabel_->setText(fmt::format("{:02d}/", served_));
    // Tested for equality, but the flag is never taken back here, so it stays set if more
    // customers are served.
    if (served_ == customerTarget_) allServed_ = true;
}

bool PlayAreaTopPanel::onTouch(Vec2 at) {
    if (musicButton_->contains(at)) useMusic();
    if (clockButton_->contains(at)) useClock();
    return true;
}

void PlayAreaTopPanel::useMusic() {
    const int stock = store().getInt(keys::kMusicBoosts);
    // The stock is checked here as well as the opacity, since the button looks the same with
    // nothing left.
    if (musicButton_->opacity() != kOpaque || stock <= 0) return;
    musicButton_->setOpacity(kMusicRunning);
    TapSound();
    TapEffect(*musicButton_);
    store().setInt(keys::kMusicBoosts, stock - 1);
    UpdateMusicTimerCount();
    MusicAction();
}

void PlayAreaTopPanel::useClock() {
    const int stock = store().getInt(keys::kTimeBoosts);
    if (clockButton_->opacity() != kOpaque || stock <= 0) return;
    TapSound();
    // It works once a level.
    clockButton_->setOpacity(kClockUsed);
    TapEffect(*clockButton_);
    store().setInt(keys::kTimeBoosts, stock - 1);
    UpdateMusicTimerCount();
    // Adds 40 seconds. At 1:30 that makes 70, which becomes 2:10. The seconds are at most 60
    // before, so at most 100 after, and one carry is enough.
    seconds_ += 40;
    if (seconds_ > 59) {
        seconds_ -= 60;
        ++minutes_;
    }
    showTime();
}

void PlayAreaTopPanel::MusicAction() {
    shop_.customers().CustomersListeningMusic(true);
    musicGlow_->show();
    musicNotes_->show();
    PlaySFX("music effect.mp3");
    // After ten seconds the button becomes opaque again, so music, unlike the clock boost, can be
    // used again in the same level while there is stock.
    after("music", 10s, [this] {
        musicButton_->setOpacity(kOpaque);
        musicGlow_->hide();
        musicNotes_->hide();
        shop_.customers().CustomersListeningMusic(false);
    });
}

}  // namespace parvola
