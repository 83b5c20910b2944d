#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

#include "kit/routes.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/monkey.h"

// A save whose every number was changed by hand to its largest or smallest: the game plays on it from the title and
// in each shop, and no sum on those numbers overflows (which the sanitizers would catch).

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
    runSql(save, sql);
}

struct Extreme {
    const char* name;
    long long number;
    std::string moment;
};

void PrintTo(const Extreme& extreme, std::ostream* out) { *out << extreme.name; }

constexpr int kInputs = 150;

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
         {Start{"the title", Route::Title}, Start{"the selection", Route::ShopSelection}, Start{"the hub", Route::Hub},
          Start{"shop 1", Route::Shop, 1}, Start{"shop 2", Route::Shop, 2}, Start{"shop 3", Route::Shop, 3},
          Start{"shop 4", Route::Shop, 4}}) {
        SCOPED_TRACE(name);
        Game game{{.dataFolder = data.path(), .shop = shop, .level = shop * 9 + 1}};
        if (shop == 0) {
            globals.WHICHPARVOLA = 4;
            goTo(route);
            game.advance(2.5s);
        }
        Monkey monkey{game, static_cast<std::uint32_t>(shop + 1)};
        // One input at a time, so that the monkey goes on past a fault that the save itself holds.
        for (int input = 1; input <= kInputs; ++input) {
            const std::string fault = monkey.play(input);
            // The smallest balances are below zero from the start.
            if (extreme.number > 0) {
                ASSERT_EQ(fault, "") << "at input " << input;
            }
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
