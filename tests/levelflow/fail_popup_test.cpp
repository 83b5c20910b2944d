#include "levelflow/fail_popup.h"

#include "engine/services/store.h"
#include "levelflow/on_screen.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "support/game.h"
#include "support/hub_road.h"
#include "support/stand_in_shop.h"
#include "upgrades/power_up.h"

namespace parvola {
namespace {

using testing::Contains;
using testing::Not;

struct FailPopups : testing::Test {
    Game game;
    // Declared after `game`, whose scene it is built in; members are constructed in this order.
    StandInShop shop{game.scene()};

    /// Level 7: six of eight served, 57 coins of which 9 are tips.
    FailPopups() {
        globals.whichLevel = 7;
        setCurLevel_TargetCustomer(8);
        setCurLevel_ServedCustomer(6);
        setCurLevel_GetCoin(57);
        setCurLevel_GetTips(9);
        setCurLevel_RemainingTime(0, 12);
    }

    void open() { shop.add<FailPopup>(kResultPopupTag); }
};

TEST_F(FailPopups, ShowTheLevelsFigures) {
    open();
    // Moments count from the opening: 1.9 s is before the count starts, 2.05 s shows the target
    // with nobody served, 2.1 s the first customer and 2.5 s all six. The coins appear as 48,
    // which is 57 less the 9 tips.
    game.advance(1.9s);
    EXPECT_TRUE(game.showsText("0/0"));
    EXPECT_TRUE(game.showsText("48") && game.showsText("9") && game.showsText("00:12"));
    game.advance(150ms);
    EXPECT_TRUE(game.showsText("0/8"));
    game.advance(50ms);
    EXPECT_TRUE(game.showsText("1/8"));
    game.advance(400ms);
    EXPECT_TRUE(game.showsText("6/8"));
    EXPECT_TRUE(game.showsText("Level 7"));
}

TEST_F(FailPopups, WriteTheTimeLeftInTwoDigitsEach) {
    struct Case {
        int minutes, seconds;
        const char* shown;
    };
    // A negative part is shown as zero without touching the other: -1 minutes and 7 seconds give
    // "00:07", 3 minutes and -1 seconds give "03:00".
    for (const auto& [minutes, seconds, shown] : {Case{0, 0, "00:00"}, Case{1, 5, "01:05"}, Case{12, 30, "12:30"},
                                                  Case{-1, 7, "00:07"}, Case{3, -1, "03:00"}}) {
        setCurLevel_RemainingTime(minutes, seconds);
        // The popup of the previous round has to go, or its text could satisfy the search for this
        // one's.
        shop.layer().removeChildren();
        open();
        game.advance(1s);
        EXPECT_TRUE(game.showsText(shown)) << shown;
    }
}

TEST_F(FailPopups, SayWhatTheLevelAskedOrWhatIsMissing) {
    open();
    game.advance(1s);
    EXPECT_TRUE(game.showsText("Oops!! Sorry, you were unable to serve required customer. Try Again..."));

    setCur_GoalTaskPerformNameFail("Serve 2 chocolate cones.");
    shop.layer().removeChildren();
    open();
    game.advance(1s);
    EXPECT_TRUE(game.showsText("Serve 2 chocolate cones."));
}

TEST_F(FailPopups, LeadToTheGridAfterAnAdAndPayNothing) {
    const int coins = getCoin();
    const int diamonds = getDiamond();
    open();
    game.advance(1.6s);
    game.tap(*game.find("CommonLevel.png"));
    game.advance(100ms);
    // Retry is pressed 100 ms after the level button and must not win: the ad still comes, between
    // 300 and 400 ms after the first press, and isFromRetry stays false.
    game.tap(*game.find("SP_RetryBtn.png"));
    game.advance(200ms);
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::ShowInterstitial)));
    game.advance(100ms);
    EXPECT_THAT(game.host.requests, Contains(HostRequest::ShowInterstitial));
    EXPECT_FALSE(store().getBool("isFromRetry"));
    EXPECT_EQ(std::pair(getCoin(), getDiamond()), std::pair(coins, diamonds));
    EXPECT_EQ(shop.touches(), 0);
}

TEST_F(FailPopups, RetryWithoutAnAd) {
    open();
    game.advance(1.8s);
    game.tap(*game.find("SP_RetryBtn.png"));
    game.advance(450ms);
    EXPECT_NE(childOf<PowerUp>(game), nullptr) << "a retry opens the hub on the power-ups";
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::ShowInterstitial)));
}

TEST_F(FailPopups, KeepTheLevelAndTheBackKeyFromTouches) {
    open();
    // Four taps half a second apart, starting in the frame of the opening, so the popup is tried
    // during its entrance as well as after it.
    for (const float x : {0.0f, 200.0f, 400.0f, 600.0f}) {
        game.tap(Vec2{x, 200});
        game.key(kBackKey);
        game.advance(500ms);
    }
    EXPECT_EQ(shop.touches(), 0);
    EXPECT_THAT(game.host.requests, Not(Contains(HostRequest::Leave)));
}

TEST_F(FailPopups, StandOnScreenInShop4) {
    const StandInShop shop4{game.scene(), 4};
    shop4.add<FailPopup>(kResultPopupTag);
    game.advance(2s);
    expectAllOnScreen(shop4.layer());
}

}  // namespace
}  // namespace parvola
