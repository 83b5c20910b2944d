#pragma once

#include <array>

// The daily challenges. Their counters are shared by all shops and are never reset.

namespace parvola {

enum ChallengeType {
    kStarsEarned,
    kQuickServes,
    kServesOfOneCustomer,
    kCombos,
    kTipsEarned,
    kLevelsWon,
    kChallengeTypes
};

constexpr std::array<int, kChallengeTypes> kChallengeTargets{12, 15, 12, 2, 50, 7};
constexpr int kDailySlots = 3;

/// Adds `a` to the counter of a type; for `kServesOfOneCustomer`, adds `b` to that of customer type `a`.
void incAchievment(int type, int a, int b = 0);
/// The progress of a type; 0 for an unknown one.
int getIsAchievmentCompleted(int type);

/// Draws three new challenges on a new day (state/calendar.h).
void drawDailyChallenges();
ChallengeType dailyChallengeIn(int slot);
/// Whether one of today's challenges is complete and not yet claimed.
bool isDailyChallengeDone();

}  // namespace parvola
