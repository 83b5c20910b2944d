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

/// A won level 12: every one of `customers` served, `coins` earned with `tips` among them, three stars, 1:05 left.
void recordAWin(int customers, int coins, int tips);
/// A lost level 7: 6 of 10 customers served, 31 coins earned with `tips` among them, two chocolate cones missed.
void recordALoss(int tips);

}  // namespace parvola
