#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/store.h"
#include "hub/daily_reward.h"
#include "kit/routes.h"
#include "state/calendar.h"
#include "state/challenges.h"
#include "state/keys.h"
#include "support/game.h"
#include "support/nodes.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;

/// The clock at `hour` on the `day`-th date from the first of a journey, 30 March 2026 (a day before a month's end).
Moment on(int day, int hour = 9) { return localMoment(2026, 3, 30 + day, hour); }

/// One start of the game with the clock at `clock`. It goes to the shop selection and picks whatever daily reward
/// comes, or stops at the title.
struct Start {
    Start(Moment clock) : clock(clock) {}  // not explicit: a journey lists most of its starts as bare moments
    Start(Moment clock, bool toSelection) : clock(clock), toSelection(toSelection) {}

    Moment clock;
    bool toSelection = true;
};

/// Says for each daily, 'R' for the reward and 'D' for a draw of challenges, whether it came, or '.'.
std::pair<char, char> play(const fs::path& data, const Start& start) {
    Game game{{.time = start.clock, .dataFolder = data}};
    const bool drawn = !store().getBool(keys::challengeClaimed(0));
    DailyReward* reward = nullptr;
    if (start.toSelection) {
        goTo(Route::ShopSelection);
        game.advance(1.3s);
        reward = firstIn<DailyReward>(game.scene());
    }
    if (reward) {
        game.advance(6.7s);
        game.tap(reward->box(8));
        game.advance(1.6s);
    }
    // Claimed, so that the next draw shows by clearing them.
    for (int slot = 0; slot < kDailySlots; ++slot) store().setBool(keys::challengeClaimed(slot), true);
    return {reward ? 'R' : '.', drawn ? 'D' : '.'};
}

std::tm localAt(Moment moment) {
    const std::time_t time = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// SQL for the saves that an earlier version left.

std::string setInt(const std::string& key, int value) {
    return fmt::format("INSERT OR REPLACE INTO kv VALUES ('{}', {});", key, value);
}

/// Both dailies kept `moment`'s day, and beside it the date that a wrong clock had kept, `setAside`.
std::string withSetAside(Moment moment, Moment setAside) {
    const std::tm local = localAt(moment);
    std::string sql;
    for (const char* daily : {"ChangeDailyReward", "ChangeDailyChallenge"}) {
        sql += setInt(daily, local.tm_mday) + setInt(fmt::format("{}Date", daily), calendarDay(local)) +
               setInt(fmt::format("{}DateSetAside", daily), calendarDay(localAt(setAside)));
    }
    return sql;
}

/// Both dailies kept only `moment`'s day of the month.
std::string withoutDates(Moment moment) {
    const int dayOfMonth = localAt(moment).tm_mday;
    return fmt::format("DELETE FROM kv WHERE key IN ('{}', '{}');", keys::kDailyRewardDate, keys::kChallengeDrawDate) +
           setInt(keys::kDailyRewardDay, dayOfMonth) + setInt(keys::kChallengeDrawDay, dayOfMonth);
}

/// What the starts gave, with blanks where `pattern` has them, between the real dates.
std::string dated(const std::string& got, const std::string& pattern) {
    std::string shown;
    std::size_t next = 0;
    for (const char wanted : pattern) shown += wanted == ' ' ? ' ' : next < got.size() ? got[next++] : '?';
    return shown + got.substr(std::min(next, got.size()));
}

struct Journey {
    const char* what;
    std::vector<Start> starts;
    /// One character a start, as `play` gives them, with a blank between the real dates: both dailies come by it.
    std::string expected;
    /// Run on the save that the start on the day before the journey left.
    std::string sql;
};

TEST(Dailies, ComeOnceADateThatTheClockShowsAndNoRealDateGoesWithoutThem) {
    const Moment year1970 = localMoment(1970, 1, 1, 10);
    const std::vector<Journey> journeys{
        {"back one day and forward", {on(0), on(-1, 10), on(0, 11), on(1)}, "R.. R"},
        {"back two days and forward", {on(0), on(-2, 10), on(0, 11), on(1)}, "R.. R"},
        {"back three days and forward", {on(0), on(-3, 10), on(0, 11), on(0, 12), on(1)}, "R.R. R"},
        {"2099 put right", {on(0), localMoment(2099, 3, 30, 10), on(0, 11), on(0, 23), on(1, 0)}, "RR.. R"},
        {"a clock four days fast put right", {on(4), on(0, 10), on(1), on(2), on(3), on(4), on(5)}, "R. R R R R R"},
        {"a clock ten days fast put right",
         {on(10), on(0, 10), on(1), on(2), on(3), on(4), on(5), on(6), on(7), on(8), on(9), on(10), on(11)},
         "R. R R R R R R R R R R R"},
        {"1970 and back, the second time onto the first of a month",
         {on(0), year1970, on(1, 11), year1970, on(2, 11), on(3)},
         "R .R .R R"},
        {"a save without date keys that came today",
         {on(0), on(-1, 10), on(0, 11), on(1)},
         "... R",
         withoutDates(on(0))},
        {"a save without date keys that came today, started once only to its title",
         {{on(0), false}, on(-1, 10), on(0, 11), on(1)},
         "... R",
         withoutDates(on(0))},
        {"a save without date keys that came yesterday",
         {on(0), on(-1, 10), on(0, 11), on(1)},
         "R.. R",
         withoutDates(on(-1))},
        {"a save that holds the old set-aside date", {on(0), on(0, 11), on(1)}, "R. R", withSetAside(on(-3), on(0))},
    };
    for (const auto& [what, starts, expected, sql] : journeys) {
        SCOPED_TRACE(what);
        const TempFolder data;
        play(data.path(), on(-1));
        if (!sql.empty()) {
            ASSERT_EQ(runSql(data / "save.db", sql), "");
        }
        std::string rewards;
        std::string draws;
        for (const Start& start : starts) {
            const auto [reward, draw] = play(data.path(), start);
            rewards += reward;
            draws += draw;
        }
        EXPECT_EQ(dated(rewards, expected), expected) << "rewards";
        std::string expectedDraws = expected;
        std::ranges::replace(expectedDraws, 'R', 'D');
        EXPECT_EQ(dated(draws, expected), expectedDraws) << "draws";
    }
}

}  // namespace
}  // namespace parvola
