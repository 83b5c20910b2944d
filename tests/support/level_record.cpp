/*
 * Writes a finished level's figures into the game's state through its setters, and offers a
 * ready-made win and loss that both pass through `record`.
 */
#include "support/level_record.h"

#include "state/globals.h"
#include "state/level_result.h"

namespace parvola {

void record(const LevelRecord& level) {
    globals.whichLevel = level.level;
    setCurLevel_TargetCustomer(level.target);
    setCurLevel_ServedCustomer(level.served);
    setCurLevel_GetCoin(level.coins);
    setCurLevel_GetTips(level.tips);
    // With no stars the setter is not called, so this function leaves an earlier count as it was.
    if (level.stars > 0) setCurLevel_GetStar(level.stars);
    // Stars count from 1: three stars give 10, 20 and 30 coins.
    for (int star = 1; star <= level.stars; ++star) setCurLevel_GetPerStarCoin(star, 10 * star);
    setCurLevel_RemainingTime(level.minutesLeft, level.secondsLeft);
    if (!level.failedGoal.empty()) setCur_GoalTaskPerformNameFail(level.failedGoal);
}

void recordAWin(int customers, int coins, int tips) {
    record({.level = 12,
            .target = customers,
            .served = customers,
            .coins = coins,
            .tips = tips,
            .stars = 3,
            .minutesLeft = 1,
            .secondsLeft = 5});
}

void recordALoss(int tips) {
    record(
        {.level = 7, .target = 10, .served = 6, .coins = 31, .tips = tips, .failedGoal = "Serve 2 chocolate cones."});
}

}  // namespace parvola
