#pragma once

#include <string>

namespace parvola {

/// What a level that has just ended records, as its result popup reads it.
struct LevelRecord {
    int level = 1;
    int target = 0;  ///< customers to serve
    int served = 0;
    int coins = 0;  ///< tips included
    int tips = 0;
    int stars = 0;  ///< each earned at ten coins times its number
    int minutesLeft = 0;
    int secondsLeft = 0;
    std::string failedGoal;  ///< what the fail board says was missed
};

void record(const LevelRecord& level);

}  // namespace parvola
