#pragma once

#include <string>

// The record of the level played last: written while it runs and at its end, read by the result popups.

namespace parvola {

int getCurLevel_TargetCustomer();
void setCurLevel_TargetCustomer(int customers);
int getCurLevel_ServedCustomer();
void setCurLevel_ServedCustomer(int customers);
int getCurLevel_GetCoin();
void setCurLevel_GetCoin(int coins);
int getCurLevel_GetTips();
void setCurLevel_GetTips(int tips);
/// The coins the level earned without its tips, which the result boards show apart.
int levelCoinsWithoutTips();
int getCurLevel_GetStar();
void setCurLevel_GetStar(int stars);

int getCurLevel_GetPerStar1Coin();
int getCurLevel_GetPerStar2Coin();
int getCurLevel_GetPerStar3Coin();
/// Stores nothing for a star other than 1, 2 or 3.
void setCurLevel_GetPerStarCoin(int star, int coins);

int getCurLevel_RemainingTimeMin();
int getCurLevel_RemainingTimeSec();
void setCurLevel_RemainingTime(int minutes, int seconds);

std::string getCur_GoalTaskPerformNameSuccess();
void setCur_GoalTaskPerformNameSuccess(std::string text);
std::string getCur_GoalTaskPerformNameFail();
void setCur_GoalTaskPerformNameFail(std::string text);

// These two are kept for every level of the current shop.

/// Whether the level's first-win diamond has been given.
bool getCurLevel_DiamondStatus(int level);
void setCurLevel_DiamondStatus(int level, bool given);
/// Whether the level's double-coins video has been used.
bool getCurLevel_VideoStatus(int level);
void setCurLevel_VideoStatus(int level, bool used);

}  // namespace parvola
