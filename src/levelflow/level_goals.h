#pragma once

#include <string>

namespace parvola {

/// What a level asks of the player. The intro shows it and the level end judges by it.
enum class GoalKind { Coins, NoLoss, ServeTwice };

/// The same in every shop; a level outside 1 to 39 is a coin level.
GoalKind goalOf(int level);

struct LevelGoal {
    GoalKind kind = GoalKind::Coins;
    std::string icon;
    std::string text;
    std::string success;
    std::string failure;
};

/// The goal of a level of a shop, its texts in the player's language where they are translated.
LevelGoal levelGoal(int shop, int level);

/// The level's customers, coin target and time, from the current shop's configuration, into the level globals;
/// and the level's two result texts, stored for the result popups.
void setupLevel();

}  // namespace parvola
