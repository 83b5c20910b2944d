#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "state/globals.h"

// What the first run writes into each shop's configuration.

namespace parvola {

enum class Offer { Free, ForSale };

struct ItemRow {
    int item;
    int level;  ///< on which it is offered; those of level 1 are owned from the start
    Offer offer;
    int unlockLevel;  ///< above 40: only by buying it
    std::string_view picture;
    std::string_view info;
    std::string_view unlockText;
};

struct TimeLimit {
    int minutes = 0;
    int seconds = 0;
};

struct LevelRow {
    int customers;
    TimeLimit time;
};

struct ShopTable {
    std::span<const ItemRow> items;
    TimeLimit firstLevelTime;
    std::vector<int> levelsWithoutWalkthrough;
    /// The achievements for reaching a level.
    std::vector<int> levelAchievementRows;
};

const ShopTable& shopTable(int shop);
LevelRow levelRow(int shop, int level);

}  // namespace parvola
