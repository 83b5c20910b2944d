/*
 * Carries progress between the store, which outlives a run, and `globals`, which the screens
 * share. The start of a run loads reach and star totals from the store, and a win updates both
 * sides. Achievement counts go to the store alone, under the current shop.
 */
#include "state/progress.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "engine/services/store.h"
#include "state/challenges.h"
#include "state/keys.h"
#include "state/shop_config.h"
#include "state/shop_tables.h"

namespace parvola {

void resetAllValuesWhenGameInstall() {
    for (int shop = 1; shop <= kShopCount; ++shop) {
        const ShopConfig config{shop};
        // The store holds 41 once the last level is won, but no level 41 can be played, so the
        // copy in `globals` stops at 40.
        globals.LevelReach.at(shop - 1) = std::min(config.GetCurrentLevel(), kLevelCount);
        globals.AchiveStar.at(shop - 1) = config.GetNumberOfStars();
    }
    drawDailyChallenges();
}

void LevelUp(int stars) {
    const ShopConfig config = currentShopConfig();
    const int shopIndex = config.number() - 1;
    const int level = globals.whichLevel;

    // `at` throws unless the level is 1 to 40.
    int& best = globals.StarCounter_LevelWise.at(shopIndex).at(level - 1);
    best = std::max(best, stars);
    // Only a win at the frontier opens a level: with level 9 reached, winning level 5 again
    // changes no reach and counts no achievement.
    if (config.GetCurrentLevel() == level) reachLevel(level + 1);
    config.SetNumberOfStarsAtLevel(level, best);
    // Summed after the level's stars are stored, so the total includes this win.
    globals.AchiveStar.at(shopIndex) = config.GetNumberOfStars();

    int& reach = globals.LevelReach.at(shopIndex);
    if (reach == level) reach = std::min(level + 1, kLevelCount);
    demoClass::submitScore(reach, globals.LeaderboardId.at(shopIndex));
}

void reachLevel(int level) {
    // Adds one per call whatever the level, so calling it twice for the same level counts twice.
    for (const int row : shopTable(globals.WHICHPARVOLA).levelAchievementRows) CallAchivement(row);
    currentShopConfig().SetCurrentLevel(level);
}

void CallAchivement(int row) { store().add(keys::achievementCount(globals.WHICHPARVOLA, row), 1); }

void countPowerUpUse() {
    CallAchivement(0);
    // Shops 1 and 4 have a second row of power-up uses, which nothing else would count.
    if (globals.WHICHPARVOLA == 1 || globals.WHICHPARVOLA == 4) CallAchivement(10);
}

int getPowerUPGlobalDoneCount(int kind) { return store().getInt(keys::globalPowerUpCount(kind)); }

int getGlobal3ActivityComboCount() { return store().getInt(keys::kGlobalCombos); }

int GetHowManyStarInPerticularLevel(int level) { return store().getInt(keys::starsBeforeLevel(level)); }

}  // namespace parvola
