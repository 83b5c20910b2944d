/*
 * Reads and writes the last level's result straight in the store, with no copy in memory, so a
 * value set here is what the next getter reads. Most keys are shared by all shops and levels, and
 * the next level overwrites them. The diamond and video flags at the end are instead kept per shop
 * and level, and take the shop from `globals.WHICHPARVOLA`.
 */
#include "state/level_result.h"

#include "engine/base/saturated.h"
#include "engine/services/store.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {

int getCurLevel_TargetCustomer() { return store().getInt(keys::kTargetCustomers); }
void setCurLevel_TargetCustomer(int customers) { store().setInt(keys::kTargetCustomers, customers); }
int getCurLevel_ServedCustomer() { return store().getInt(keys::kServedCustomers); }
void setCurLevel_ServedCustomer(int customers) { store().setInt(keys::kServedCustomers, customers); }
int getCurLevel_GetCoin() { return store().getInt(keys::kLevelCoins); }
void setCurLevel_GetCoin(int coins) { store().setInt(keys::kLevelCoins, coins); }
int getCurLevel_GetTips() { return store().getInt(keys::kLevelTips); }
void setCurLevel_GetTips(int tips) { store().setInt(keys::kLevelTips, tips); }
// Widened before the subtraction, since two stored ints can differ by more than an int holds: 0
// less -2147483648 is 2147483648, one above the largest int.
int levelCoinsWithoutTips() { return saturated(static_cast<long long>(getCurLevel_GetCoin()) - getCurLevel_GetTips()); }
int getCurLevel_GetStar() { return store().getInt(keys::kLevelStars); }
void setCurLevel_GetStar(int stars) { store().setInt(keys::kLevelStars, stars); }

int getCurLevel_GetPerStar1Coin() { return store().getInt(keys::starCoins(1)); }
int getCurLevel_GetPerStar2Coin() { return store().getInt(keys::starCoins(2)); }
int getCurLevel_GetPerStar3Coin() { return store().getInt(keys::starCoins(3)); }

void setCurLevel_GetPerStarCoin(int star, int coins) {
    // The bounds match the three getters above, so no key is written that none of them reads.
    if (star >= 1 && star <= 3) store().setInt(keys::starCoins(star), coins);
}

int getCurLevel_RemainingTimeMin() { return store().getInt(keys::kMinutesLeft); }
int getCurLevel_RemainingTimeSec() { return store().getInt(keys::kSecondsLeft); }

// Stores both parts as given, with no carry: 0 minutes and 75 seconds stay so and do not become 1
// and 15.
void setCurLevel_RemainingTime(int minutes, int seconds) {
    store().setInt(keys::kMinutesLeft, minutes);
    store().setInt(keys::kSecondsLeft, seconds);
}

std::string getCur_GoalTaskPerformNameSuccess() { return store().getString(keys::kGoalTextOnSuccess); }
void setCur_GoalTaskPerformNameSuccess(std::string text) {
    store().setString(keys::kGoalTextOnSuccess, std::move(text));
}
std::string getCur_GoalTaskPerformNameFail() { return store().getString(keys::kGoalTextOnFail); }
void setCur_GoalTaskPerformNameFail(std::string text) { store().setString(keys::kGoalTextOnFail, std::move(text)); }

// The shop and level stand side by side in the key, so shop 1 at level 12 ends in "112". This
// stays unambiguous while shop numbers have one digit.
bool getCurLevel_DiamondStatus(int level) { return store().getBool(keys::diamondGiven(globals.WHICHPARVOLA, level)); }

void setCurLevel_DiamondStatus(int level, bool given) {
    store().setBool(keys::diamondGiven(globals.WHICHPARVOLA, level), given);
}

bool getCurLevel_VideoStatus(int level) { return store().getBool(keys::videoUsed(globals.WHICHPARVOLA, level)); }

// The current shop must already be the level's own, since only the level is passed in.
void setCurLevel_VideoStatus(int level, bool used) {
    store().setBool(keys::videoUsed(globals.WHICHPARVOLA, level), used);
}

}  // namespace parvola
