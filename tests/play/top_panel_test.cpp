/*
 * Checks the top panel of a play area: its countdown, its coins, tips and stars, its customer
 * count and its two boost buttons. The tests drive the panel directly or by taps, let game time
 * pass with advance, and then compare the panel's own values, the texts on screen and the level
 * result behind the getCurLevel functions. Coins and clock change with time, so the waits between
 * the steps are part of what is checked.
 */
#include "engine/services/store.h"
#include "kit/routes.h"
#include "kit/texts.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/level_result.h"
#include "state/shop_config.h"
#include "support/play_area.h"
#include "support/shop_player.h"

namespace parvola {
namespace {

/// The countdown as the panel shows it.
std::string clockOf(const Game& game, const PlayAreaTopPanel& panel) {
    // Minutes and seconds are two separate texts on the panel, the minutes with their colon. If
    // either is not on screen the result is empty and matches no expected clock.
    const std::string minutes = fmt::format("{:02d}:", panel.minutes());
    const std::string seconds = fmt::format("{:02d}", panel.seconds());
    return game.showsText(minutes) && game.showsText(seconds) ? minutes + seconds : "";
}

TEST(TopPanel, SetsTheLevelTimeWithOrWithoutTheTimePowerUp) {
    struct Case {
        int minutes;
        int seconds;
        bool powerUp;
        int shownMinutes;
        int shownSeconds;
    };
    // The rows with the power-up fit 15 percent more time with the fraction dropped: 60 s become
    // 69, shown as 1:09, and 45 s become 51.75, shown as 51. Without it 0:60 stays 0:60 and is not
    // carried into a minute.
    for (const Case& time :
         {Case{1, 0, true, 1, 9}, {0, 45, true, 0, 51}, {0, 60, false, 0, 60}, {2, 30, false, 2, 30}}) {
        Game game;
        SetPowerUP(kMoreTime, time.powerUp);
        PlayAreaTopPanel& panel = openPlayArea(game, {}).topPanel();
        panel.setTimer(static_cast<float>(time.minutes), static_cast<float>(time.seconds));
        EXPECT_EQ(panel.minutes(), time.shownMinutes);
        EXPECT_EQ(panel.seconds(), time.shownSeconds);
        EXPECT_TRUE(game.showsText(fmt::format("{:02d}", time.shownSeconds)));
        // The power-up is not part of the Game object, so it is switched off before the next
        // round.
        SetPowerUP(kMoreTime, false);
    }
}

TEST(TopPanel, CountsDownToTimeOverAndHoldsWhileATutorialStepShows) {
    Game game;
    BarePlayArea& area = openPlayArea(game, {});
    PlayAreaTopPanel& panel = area.topPanel();
    panel.setTimer(1, 2);
    panel.ActivateTopPanel();
    game.advance(2.05s);
    // 1:02 is down to 1:00 after two ticks; the next one borrows a minute and gives 0:59.
    EXPECT_EQ(panel.seconds(), 0);
    game.advance(1s);
    EXPECT_EQ(panel.minutes(), 0);
    EXPECT_EQ(panel.seconds(), 59);
    EXPECT_TRUE(game.showsText("00:"));
    EXPECT_EQ(getCurLevel_RemainingTimeSec(), 59);

    globals.isHintRunning = true;
    game.advance(5s);
    EXPECT_EQ(panel.seconds(), 59);
    globals.isHintRunning = false;

    // From 0:59 the clock needs 59 ticks to 0:00, which is not yet the end. The tick after that
    // reports time over once and leaves -1 as the remaining seconds in the level result.
    game.advance(59s);
    EXPECT_EQ(area.timeOvers, 0);
    game.advance(1s);
    EXPECT_EQ(area.timeOvers, 1);
    EXPECT_EQ(getCurLevel_RemainingTimeMin(), 0);
    EXPECT_EQ(getCurLevel_RemainingTimeSec(), -1);
    game.advance(5s);
    EXPECT_EQ(area.timeOvers, 1);
}

TEST(TopPanel, PaysAServeWithATipThatFollowsThePatience) {
    struct Case {
        float patience;
        bool powerUp;
        int tip;
    };
    // A patience of exactly 20 earns no tip, 20.5 earns 1, and 100 earns no more than that. With
    // the power-up the tip is 2 even at patience 0.
    for (const Case& serve : {Case{20, false, 0}, {20.5f, false, 1}, {0, true, 2}, {100, false, 1}}) {
        Game game;
        SetPowerUP(kExtraTips, serve.powerUp);
        PlayAreaTopPanel& panel = openPlayArea(game, {}).topPanel();
        panel.setCoinTarget(100);
        panel.AddCoinToPanel(4, {600, 400}, serve.patience);
        // The coins count only when they land, between 1.5 and 1.6 s after the serve.
        game.advance(1.5s);
        EXPECT_EQ(panel.coins(), 0) << "the coins have not landed yet";
        game.advance(100ms);
        EXPECT_EQ(panel.coins(), 4 + serve.tip) << serve.patience;
        EXPECT_EQ(panel.tips(), serve.tip);
        EXPECT_EQ(getCurLevel_GetCoin(), 4 + serve.tip);
        EXPECT_EQ(getCurLevel_GetTips(), serve.tip);
        SetPowerUP(kExtraTips, false);
    }
}

TEST(TopPanel, FillsItsStarsByTheCoinsAndSplitsTheCoinsOverThem) {
    struct Case {
        int target;
        int coins;
        int stars;
        std::array<int, 3> starCoins;
    };
    // The shares fit 40 and 20 percent of the target, cut to whole coins: 4 and 2 for 12, 16 and 8
    // for 40. The third star takes what is left, 60 - 16 - 8 = 36. Reaching a share does not earn
    // its star: 5 of 12 is above 4 and still earns none.
    for (const Case& level : {Case{12, 5, 0, {0, 0, 0}},
                              {12, 6, 1, {4, 0, 0}},
                              {12, 8, 2, {4, 2, 0}},
                              {40, 60, 3, {16, 8, 36}},
                              {40, 40, 3, {16, 8, 16}}}) {
        Game game;
        globals.whichLevel = 6;
        PlayAreaTopPanel& panel = openPlayArea(game, {.level = 6}).topPanel();
        panel.setCoinTarget(level.target);
        panel.IncreaseCoinProgress(static_cast<float>(level.coins));
        game.advance(1s);
        panel.stopTimer();
        SCOPED_TRACE(testing::Message() << level.coins << " of " << level.target);
        EXPECT_EQ(getCurLevel_GetStar(), level.stars);
        EXPECT_EQ(Parvola_4_Config.GetNumberOfStarsAtLevel(6), level.stars);
        EXPECT_EQ(getCurLevel_GetPerStar1Coin(), level.starCoins[0]);
        EXPECT_EQ(getCurLevel_GetPerStar2Coin(), level.starCoins[1]);
        EXPECT_EQ(getCurLevel_GetPerStar3Coin(), level.starCoins[2]);
    }
}

TEST(TopPanel, KeepsAStarWhenCoinsAreLostAndNeverGoesBelowNothing) {
    Game game;
    setCurLevel_GetCoin(33);
    setCurLevel_GetTips(7);
    PlayAreaTopPanel& panel = openPlayArea(game, {}).topPanel();
    EXPECT_EQ(getCurLevel_GetCoin(), 0) << "a new level starts with none";
    EXPECT_EQ(getCurLevel_GetTips(), 0);

    panel.setCoinTarget(12);
    panel.IncreaseCoinProgress(-5);
    EXPECT_EQ(panel.coins(), 0);
    EXPECT_EQ(getCurLevel_GetCoin(), 0);
    panel.IncreaseCoinProgress(6);
    game.advance(1s);
    // 6 of 12 coins earned the first star; losing 5 leaves 1 coin, but the star stays.
    panel.IncreaseCoinProgress(-5);
    game.advance(1s);
    EXPECT_EQ(panel.coins(), 1);
    EXPECT_EQ(panel.starsEarned(), 1);
}

TEST(TopPanel, CountsServedCustomersAgainstTheTarget) {
    for (const auto& [powerUp, target, shown] : {std::tuple{false, 10, "10"}, {true, 10, "12"}, {false, 8, "08"}}) {
        Game game;
        SetPowerUP(kMoreCustomers, powerUp);
        PlayAreaTopPanel& panel = openPlayArea(game, {}).topPanel();
        panel.setCustomerTarget(target);
        EXPECT_TRUE(game.showsText(shown));
        // Starts at 1, so it serves one customer fewer than the target: 11 of 12 with the
        // power-up.
        for (int served = 1; served < panel.customerTarget(); ++served) panel.IncreaseCustomerCount();
        EXPECT_FALSE(panel.checkIsAllCustomerServed());
        EXPECT_TRUE(game.showsText(fmt::format("{:02d}/", panel.customerTarget() - 1)));
        panel.IncreaseCustomerCount();
        EXPECT_TRUE(panel.checkIsAllCustomerServed());
        EXPECT_EQ(getCurLevel_ServedCustomer(), panel.customerTarget());
        SetPowerUP(kMoreCustomers, false);
    }
}

/// The stock that a boost button of the panel shows.
std::string stockOn(const Sprite& button) {
    const Label* stock = labelOn(button);
    return stock ? stock->text() : "";
}

TEST(TopPanel, ShowsTheBoostsInStockBehindTheUpgradeOverlay) {
    Game game{{.shop = 4, .level = 2}};
    store().setInt(keys::kMusicBoosts, 3);
    store().setInt(keys::kTimeBoosts, 2);
    goTo(Route::Shop);
    game.advance(kFrame);
    const PlayAreaTopPanel& panel = shopOf<ShopScene>(game).topPanel();
    ASSERT_TRUE(game.shows("StartBtn.png")) << "the overlay is up and its Start not yet pressed";
    EXPECT_EQ(stockOn(panel.musicButton()), "3");
    EXPECT_EQ(stockOn(panel.clockButton()), "2");
}

TEST(TopPanel, TheClockBoostAddsFortySecondsOnceALevel) {
    Game game;
    store().setInt(keys::kTimeBoosts, 3);
    PlayAreaTopPanel& panel = openPlayArea(game, {}).topPanel();
    panel.UpdateMusicTimerCount();
    panel.setTimer(0, 25);
    game.tap(panel.clockButton());
    // 25 s and 40 s make 65 s, and here the sum is carried into a minute.
    EXPECT_EQ(clockOf(game, panel), "01:05");
    EXPECT_EQ(store().getInt(keys::kTimeBoosts), 2);
    EXPECT_TRUE(game.showsText("2"));
    game.advance(1s);
    game.tap(panel.clockButton());
    // ActivateTopPanel was not called, so the second that passed takes nothing off; an unchanged
    // clock and stock show that the second tap had no effect.
    EXPECT_EQ(clockOf(game, panel), "01:05");
    EXPECT_EQ(store().getInt(keys::kTimeBoosts), 2);
}

TEST(TopPanel, TheMusicBoostCanBeUsedAgainAfterItsTenSeconds) {
    Game game;
    store().setInt(keys::kMusicBoosts, 1);
    PlayAreaTopPanel& panel = openPlayArea(game, {}).topPanel();
    panel.UpdateMusicTimerCount();
    game.tap(panel.musicButton());
    EXPECT_THAT(game.speaker.effects, testing::Contains("music effect.mp3"));
    EXPECT_TRUE(game.shows("M_Timer_Music_BG.png"));
    game.advance(10.1s);
    EXPECT_EQ(panel.musicButton().opacity(), kOpaque);
    EXPECT_FALSE(game.shows("M_Timer_Music_BG.png"));
    // The first tap took the only boost, so this one finds no stock.
    game.tap(panel.musicButton());
    EXPECT_EQ(panel.musicButton().opacity(), kOpaque) << "the stock is spent";
}

TEST(TopPanel, AWordOfPraisePaysItsCoinsWhenItsCoinLands) {
    Game game;
    PlayAreaTopPanel& panel = openPlayArea(game, {}).topPanel();
    panel.setCoinTarget(40);
    panel.AddAppriciationCoin(1, {600, 400}, 1);
    game.advance(300ms);
    EXPECT_TRUE(game.showsText("Quick! +1"));
    game.advance(1.3s);
    EXPECT_EQ(panel.coins(), 0);
    // This coin lands later than those of a serve: not yet after 1.6 s, but by 1.9 s.
    game.advance(300ms);
    EXPECT_EQ(panel.coins(), 1);
}

}  // namespace
}  // namespace parvola
