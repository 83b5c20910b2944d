/*
 * Keeps the progress counters of the challenges in the store and picks the day's challenges from
 * their types. A draw writes only types and claim flags, while progress is read from the counters
 * whenever it is asked for. `isDailyChallengeDone` joins the two by holding each drawn type's
 * counter against its target.
 */
#include "state/challenges.h"

#include <algorithm>
#include <vector>

#include "engine/services/random.h"
#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "state/calendar.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {
namespace {

constexpr int kLastCustomerCounter = 8;
constexpr int kLevelsThatCountStars = 5;
constexpr int kLastLevelWithoutComboChallenge = 10;
constexpr int kShuffleLimit = 20;

// `kChallengeTypes` is the count of the types, so it is itself out of range.
bool isKnown(int type) { return type >= 0 && type < kChallengeTypes; }

}  // namespace

void incAchievment(int type, int a, int b) {
    if (type == kStarsEarned && store().getInt(keys::kLevelsPlayed) > kLevelsThatCountStars) return;
    if (type == kServesOfOneCustomer) {
        // Here `a` names the customer type and `b` is the amount, unlike the branch below, where
        // `a` is the amount.
        store().add(keys::servesOfCustomer(a), b);
    } else if (isKnown(type)) {
        store().add(keys::challengeCount(type), a);
    }
}

int getIsAchievmentCompleted(int type) {
    if (type != kServesOfOneCustomer) return isKnown(type) ? store().getInt(keys::challengeCount(type)) : 0;
    // The progress is the best single customer type, not the sum: counts of 7, 5 and 0 give 7,
    // short of the target of 12.
    int most = 0;
    for (int customer = 0; customer <= kLastCustomerCounter; ++customer) {
        most = std::max(most, store().getInt(keys::servesOfCustomer(customer)));
    }
    return most;
}

void drawDailyChallenges() {
    const std::tm local = localTime();
    putKeptDayRight(local, kChallengeDrawDays);
    if (!isNewDay(local, kChallengeDrawDays)) return;
    // Kept at once, so a second call on the same day returns above and leaves the draw as it is.
    keepDay(local, kChallengeDrawDays);

    std::vector<int> candidates;
    // Five types remain up to level 10 and six after it, so `candidates` has enough for the three
    // slots, and no type is drawn twice.
    for (int type = 0; type < kChallengeTypes; ++type) {
        if (type != kCombos || globals.whichLevel > kLastLevelWithoutComboChallenge) candidates.push_back(type);
    }
    for (int shuffles = 0; shuffles < rng().below(kShuffleLimit); ++shuffles) std::ranges::shuffle(candidates, rng());
    for (int slot = 0; slot < kDailySlots; ++slot) {
        store().setBool(keys::challengeClaimed(slot), false);
        store().setInt(keys::dailyChallenge(slot), candidates[slot]);
    }
}

ChallengeType dailyChallengeIn(int slot) {
    const int stored = store().getInt(keys::dailyChallenge(slot));
    // The fallback keeps the result a valid index, so `kChallengeTargets.at` cannot throw on a
    // stored number that is no type.
    return isKnown(stored) ? static_cast<ChallengeType>(stored) : kStarsEarned;
}

bool isDailyChallengeDone() {
    for (int slot = 0; slot < kDailySlots; ++slot) {
        const ChallengeType type = dailyChallengeIn(slot);
        const bool complete = getIsAchievmentCompleted(type) >= kChallengeTargets.at(type);
        if (complete && !store().getBool(keys::challengeClaimed(slot))) return true;
    }
    return false;
}

}  // namespace parvola
