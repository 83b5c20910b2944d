#pragma once

namespace parvola {

/// At every start: loads the shops' reach and star totals, and draws the daily challenges on a new day.
void resetAllValuesWhenGameInstall();

/// Records a win of the current level and submits the shop's reach to its leaderboard.
void LevelUp(int stars);
/// Opens the next level of the current shop and counts it towards the shop's achievements.
void reachLevel(int level);

/// Counts one more towards a row of the current shop's achievements.
void CallAchivement(int row);
/// A power-up has been used: counts every row of the current shop that counts power-up uses.
void countPowerUpUse();

// Nothing writes these three, so they read 0.
int getPowerUPGlobalDoneCount(int kind);
int getGlobal3ActivityComboCount();
int GetHowManyStarInPerticularLevel(int level);

}  // namespace parvola
