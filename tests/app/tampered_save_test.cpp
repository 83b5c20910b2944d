#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "hub/daily_reward.h"
#include "kit/routes.h"
#include "state/balances.h"
#include "state/calendar.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/monkey.h"
#include "support/nodes.h"

// A save whose every number was changed by hand to its largest or smallest: the game plays on it from the title, the
// daily reward and in each shop, and no sum on those numbers overflows. The sanitizers catch an overflow where it
// happens; in any build, the numbers that the player sees must never go round past the end of an int.

namespace parvola {
namespace {

/// Keys that a fresh save does not hold yet, which the game reads and counts with.
std::vector<std::string> keysToAdd() {
    std::vector<std::string> added{keys::kToolsClockRunning,   keys::kToolsClockSecondsToGo,
                                   keys::kTargetCustomers,     keys::kServedCustomers,
                                   keys::kLevelCoins,          keys::kLevelTips,
                                   keys::kLevelStars,          keys::kMinutesLeft,
                                   keys::kSecondsLeft,         keys::kMusicBoosts,
                                   keys::kTimeBoosts,          keys::kChallengeDrawDate,
                                   keys::kDailyRewardDay,      keys::kDailyRewardDate,
                                   keys::kDailyRewardEnabled,  keys::kLevelsPlayed,
                                   keys::kGlobalCombos,        keys::kStoreCoolDownRunning,
                                   keys::kStoreCoolDownMonth,  keys::kStoreCoolDownDay,
                                   keys::kStoreCoolDownHour,   keys::kStoreCoolDownMinute,
                                   keys::kStoreCoolDownSecond, keys::kStoreMinutesShown,
                                   keys::kStoreSecondsShown};
    for (int star = 1; star <= 3; ++star) added.push_back(keys::starCoins(star));
    for (int kind = 0; kind < 5; ++kind) {
        added.push_back(keys::powerUpStock(kind));
        added.push_back(keys::globalPowerUpCount(kind));
    }
    for (int type = 0; type < 6; ++type) added.push_back(keys::challengeCount(type));
    for (int customer = 0; customer <= 8; ++customer) added.push_back(keys::servesOfCustomer(customer));
    for (int slot = 0; slot < 3; ++slot) added.push_back(keys::dailyChallenge(slot));
    for (int level = 1; level <= 40; ++level) added.push_back(keys::starsBeforeLevel(level));
    return added;
}

/// Gives every number in the save `extreme` (a whole number or a float), and the moment of the tools clock `moment`.
void tamper(const std::filesystem::path& save, long long extreme, const std::string& moment) {
    std::string sql;
    for (const std::string& key : keysToAdd()) sql += fmt::format("INSERT OR IGNORE INTO kv VALUES ('{}', 0);", key);
    sql += fmt::format(
        "UPDATE kv SET value = {0} WHERE typeof(value) = 'integer';"
        "UPDATE kv SET value = {0}.0 * 1e28 WHERE typeof(value) = 'real';"
        "INSERT OR REPLACE INTO kv VALUES ('{1}', '{2}');",
        extreme, keys::kToolsClockSavedAt, moment);
    // The guards of the first run stay set, or it would seed the wallet and the shops' levels again over the numbers.
    sql += fmt::format("UPDATE kv SET value = 1 WHERE key = '{}'", keys::kFirstInstall);
    for (int shop = 1; shop <= 4; ++shop) sql += fmt::format(" OR key = '{}'", keys::shopSeeded(shop));
    sql += ";";
    runSql(save, sql);
}

struct Extreme {
    const char* name;
    long long number;
    std::string moment;
};

void PrintTo(const Extreme& extreme, std::ostream* out) { *out << extreme.name; }

constexpr int kInputs = 150;

/// What the player can see of the numbers in the save, each in a wide type.
std::vector<long long> seenNumbers() {
    std::vector<long long> seen{getCoin(), getDiamond(), getTools(), store().getInt(keys::kMusicBoosts),
                                store().getInt(keys::kTimeBoosts)};
    for (int kind = 0; kind < kPowerUpKinds; ++kind) seen.push_back(getManagePowerUPInView(kind));
    return seen;
}

/// What is wrong with the numbers after an input, against those before it. A step of nearly 2^32 is an int that
/// went round past its end, which a release build does without a word; a spend that stores diamonds as zero moves by
/// 2^31 at most.
std::string wrapsIn(const std::vector<long long>& before, const std::vector<long long>& after) {
    constexpr long long kWentRound = (1LL << 32) - (1LL << 24);
    std::string said;
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (std::abs(after.at(index) - before.at(index)) >= kWentRound)
            said += fmt::format("number {} went from {} to {}; ", index, before.at(index), after.at(index));
    }
    constexpr int kLargestCoinTarget = 4 * 9999;
    if (globals.LevelCoinTarget < 0 || globals.LevelCoinTarget > kLargestCoinTarget)
        said += fmt::format("the coin target is {}; ", globals.LevelCoinTarget);
    return said;
}

/// Opens the daily reward on the shop selection and picks the power-up box, whose prize adds to a stock.
void pickThePowerUpBox(Game& game) {
    store().setInt(keys::kDailyRewardEnabled, 1);
    store().setInt(keys::kDailyRewardDate, calendarDay(localTime()) - 1);
    goTo(Route::ShopSelection);
    game.advance(1.3s + 6.7s);
    auto* reward = firstIn<DailyReward>(game.scene());
    ASSERT_NE(reward, nullptr) << "the daily reward came";
    const auto before = seenNumbers();
    game.tap(reward->box(1));
    game.advance(1.6s);
    EXPECT_EQ(wrapsIn(before, seenNumbers()), "");
}

class TamperedSaves : public testing::TestWithParam<Extreme> {};

TEST_P(TamperedSaves, PlayFromTheTitleAndInEveryShopWithoutAFault) {
    const Extreme& extreme = GetParam();
    const TempFolder data;
    { const Game first{{.dataFolder = data.path()}}; }
    tamper(data / "save.db", extreme.number, extreme.moment);

    struct Start {
        const char* name;
        Route route;
        int shop = 0;
    };
    for (const auto& [name, route, shop] :
         {Start{"the title", Route::Title}, Start{"the daily reward", Route::ShopSelection},
          Start{"the selection", Route::ShopSelection}, Start{"the hub", Route::Hub}, Start{"shop 1", Route::Shop, 1},
          Start{"shop 2", Route::Shop, 2}, Start{"shop 3", Route::Shop, 3}, Start{"shop 4", Route::Shop, 4}}) {
        SCOPED_TRACE(name);
        Game game{{.dataFolder = data.path(), .shop = shop, .level = shop * 9 + 1}};
        if (std::string_view{name} == "the daily reward") {
            pickThePowerUpBox(game);
        } else if (shop == 0) {
            globals.WHICHPARVOLA = 4;
            goTo(route);
            game.advance(2.5s);
        }
        Monkey monkey{game, static_cast<std::uint32_t>(shop + 1)};
        // One input at a time, so that the monkey goes on past a fault that the save itself holds.
        for (int input = 1; input <= kInputs; ++input) {
            const auto before = seenNumbers();
            const std::string fault = monkey.play(input);
            // The smallest balances are below zero from the start, which the monkey counts as a fault.
            if (extreme.number > 0) {
                ASSERT_EQ(fault, "") << "at input " << input;
            }
            ASSERT_EQ(wrapsIn(before, seenNumbers()), "") << "at input " << input;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, TamperedSaves,
                         testing::Values(Extreme{"largest", INT_MAX, "9223372036854775807"},
                                         Extreme{"smallest", INT_MIN, "-9223372036854775808"},
                                         Extreme{"before_1970", -1, "-1"}),
                         [](const testing::TestParamInfo<Extreme>& info) { return info.param.name; });

}  // namespace
}  // namespace parvola
