/*
 * Checks the clock that earns tools while the balance is below the cap of 50. The first test
 * covers the plain sum for time away; the others run the hub with a simulated clock. Balance,
 * saved state and time have to be in place before enterHub, because the hub settles the time away
 * as it comes. A tick is one second, and the display reads two less than the ticks to go, so 182
 * ticks make up one period.
 */
#include "hub/tools_clock.h"

#include "engine/services/store.h"
#include "hub/reward_coin_diamond.h"
#include "kit/routes.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/tools_clock.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

// Empties the balance first, so the result is exact whatever the game started with.
void holdTools(int tools) {
    DECTools(getTools());
    INCTools(tools);
}

std::string countdownOf(Game& game) {
    const ToolsClock& clock = hubOf(game).toolsClock();
    return clock.minutesLabel().text() + ":" + clock.secondsLabel().text();
}

/// A clock that was left running with `ticksToGo`, as the hub saves it when it goes.
void leaveRunningClock(int ticksToGo) {
    store().setBool(keys::kToolsClockRunning, true);
    setToolsTicksToGo(ticksToGo);
    // Stamps the current time along with the state, so flag, ticks and the game's clock must be
    // set before this call.
    saveToolsClock();
}

TEST(ToolsClock, TheTimeAwayFirstEndsThePeriodThenPaysOneToolForEachPeriodAfterIt) {
    struct Case {
        int ticksToGo;
        long long elapsed;
        ToolsCatchUp expected;
    };
    for (const auto& [ticksToGo, elapsed, expected] : {
             // The sum takes the rest of the current period first. With 10 ticks to go and 10 + 3
             // periods + 5 seconds away, that rest pays 1, the full periods pay 3, and 5 seconds
             // already count against the next one. Negative time changes nothing.
             Case{100, 50, {0, 50}}, Case{122, 60, {0, 62}},  // two minutes left, one minute later: no tool yet
             Case{100, 100, {1, kToolsPeriod}}, Case{10, 10 + 3 * kToolsPeriod + 5, {4, kToolsPeriod - 5}},
             Case{100, -3600, {0, 100}},  // a clock set back
         }) {
        const ToolsCatchUp paid = catchUpTools(ticksToGo, elapsed);
        EXPECT_EQ(std::pair(paid.tools, paid.ticksToGo), std::pair(expected.tools, expected.ticksToGo))
            << ticksToGo << " ticks to go, " << elapsed << " s away";
    }
}

TEST(ToolsClock, CountsDownThreeMinutesAndPaysTenToolsOnTheSecondTickAtThreeMinutes) {
    Game game;
    holdTools(20);
    enterHub(game);
    game.advance(2s);  // 4 ticks since the hub came
    EXPECT_EQ(countdownOf(game), "02:56");
    game.advance(56s);
    EXPECT_EQ(countdownOf(game), "02:00");
    game.advance(1s);
    EXPECT_EQ(countdownOf(game), "01:59");
    game.advance(119s);
    EXPECT_EQ(countdownOf(game), "00:00");
    game.advance(1s);
    EXPECT_EQ(countdownOf(game), "03:00");
    // 03:00 stands for two ticks, and the payment falls on the second: tick 181 shows it unpaid,
    // tick 182 pays. A period watched in the hub pays 10 tools, one spent away pays 1.
    EXPECT_EQ(getTools(), 20);
    game.advance(1s);
    EXPECT_EQ(countdownOf(game), "03:00");
    EXPECT_EQ(getTools(), 30) << "paid as the flight starts";
    game.advance(1s);
    EXPECT_EQ(countdownOf(game), "02:59");
}

TEST(ToolsClock, StopsAndHidesAtTheCapButTheLastPeriodPaysInFull) {
    Game game;
    // One below the cap still lets the clock run, and the full 10 are paid on top, giving 59
    // instead of being cut to 50.
    holdTools(49);
    enterHub(game);
    EXPECT_TRUE(hubOf(game).toolsClock().isRunning());
    game.advance(180s);
    EXPECT_EQ(getTools(), 59);
    EXPECT_FALSE(hubOf(game).toolsClock().isRunning());
    EXPECT_FALSE(store().getBool(keys::kToolsClockRunning));
    // Longer than a whole period, so a clock still running unseen would have paid again.
    game.advance(200s);
    EXPECT_EQ(getTools(), 59);

    holdTools(50);
    goTo(Route::Hub);
    game.advance(kFrame);
    EXPECT_FALSE(hubOf(game).toolsClock().isRunning());
}

TEST(ToolsClock, CatchesUpOnTheTimeAwayAcrossMiddayMidnightAMonthAndAYearAndNotForAClockSetBack) {
    struct Absence {
        const char* what;
        Moment left;
        Moment back;
        int ticksToGo;
        int tools;
        const char* countdown;  // two ticks after the hub came
    };
    // The midnight row, traced: 360 s away with 100 to go pays 1 and leaves 260; another 182 pay a
    // second and leave 78, so 104 remain. Two ticks later that is 102, shown as 01:40.
    for (const auto& absence : {
             Absence{"midday", localMoment(2026, 3, 14, 11, 59), localMoment(2026, 3, 14, 12, 1), 170, 20, "00:46"},
             Absence{"midnight", localMoment(2026, 3, 14, 23, 59), localMoment(2026, 3, 15, 0, 5), 100, 22, "01:40"},
             Absence{"a month's end", localMoment(2026, 3, 31, 23, 58), localMoment(2026, 4, 1, 0, 4, 4), 182, 22,
                     "02:58"},
             Absence{"a year's end", localMoment(2026, 12, 31, 23, 50), localMoment(2027, 1, 1, 0, 20), 60, 30,
                     "01:16"},
             Absence{"a clock set back", localMoment(2026, 3, 14, 10), localMoment(2026, 3, 14, 9), 100, 20, "01:36"},
         }) {
        Game game{{.time = absence.left}};
        game.setClock(absence.left);
        holdTools(20);
        leaveRunningClock(absence.ticksToGo);
        // Must follow the save, since the difference between the two clock settings is the time
        // away.
        game.setClock(absence.back);
        enterHub(game);
        EXPECT_EQ(getTools(), absence.tools) << absence.what;
        EXPECT_EQ(countdownOf(game), absence.countdown) << absence.what;
    }
}

TEST(ToolsClock, AMomentThatTheGameCannotHaveSavedCountsAsNoTimeAway) {
    for (const char* moment : {"-1", "-9223372036854775808", "99999999999999999999", "9223372036854775807"}) {
        Game game;
        holdTools(20);
        leaveRunningClock(100);
        // Written after leaveRunningClock, which stores a valid moment of its own. The four texts
        // are a negative number, both ends of the signed 64-bit range and a number too large for
        // it.
        store().setString(keys::kToolsClockSavedAt, moment);
        enterHub(game);
        EXPECT_EQ(getTools(), 20) << moment;
        EXPECT_EQ(countdownOf(game), "01:36") << moment;
    }
}

TEST(ToolsClock, ACatchUpStopsAtTheCapAndAReturnWithoutASavePaysNothingTwice) {
    {
        Game game;
        game.setClock(localMoment(2026, 3, 14, 10));
        holdTools(20);
        leaveRunningClock(100);
        // A day is 86400 s, worth 475 tools by the sum alone, so the cap has to end the catch-up.
        game.setClock(localMoment(2026, 3, 15, 10));
        enterHub(game);
        EXPECT_EQ(getTools(), 50) << "a whole day away";
        EXPECT_FALSE(hubOf(game).toolsClock().isRunning());
    }
    Game game;
    holdTools(20);
    enterHub(game);
    game.advance(182s);
    ASSERT_EQ(getTools(), 30);
    // Back from a level, which leaves the hub without a save.
    goTo(Route::Hub);
    game.advance(2.1s);
    EXPECT_EQ(getTools(), 30);
}

TEST(ToolsClock, TimeWithTheGameClosedEarnsNothing) {
    // Declared outside the block, so the saved data survives the first game and is there for the
    // second.
    const TempFolder data;
    {
        Game game{{.time = localMoment(2026, 3, 14, 10), .dataFolder = data.path()}};
        holdTools(20);
        enterHub(game);
        game.advance(60s);
        game.tap(hubOf(game).leaveButton());
        game.advance(1.5s);
    }
    Game game{{.time = localMoment(2026, 3, 14, 11), .dataFolder = data.path()}};
    enterHub(game);
    EXPECT_EQ(getTools(), 20);
    EXPECT_TRUE(hubOf(game).toolsClock().isRunning());
    // An hour passed, yet a new full period begins: 182 ticks less the two since the hub came,
    // shown as 178 seconds.
    EXPECT_EQ(countdownOf(game), "02:58");
}

}  // namespace
}  // namespace parvola
