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
    if (level.stars > 0) setCurLevel_GetStar(level.stars);
    for (int star = 1; star <= level.stars; ++star) setCurLevel_GetPerStarCoin(star, 10 * star);
    setCurLevel_RemainingTime(level.minutesLeft, level.secondsLeft);
    if (!level.failedGoal.empty()) setCur_GoalTaskPerformNameFail(level.failedGoal);
}

}  // namespace parvola
