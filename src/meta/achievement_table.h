#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The achievements of each shop, their saved counters and claim flags, and the list that the popup shows.

namespace parvola {

struct AchievementRow {
    std::string_view text;
    int target;
    int coins;
    int diamonds;
};

/// In table order: row r is what `CallAchivement(r)` counts.
std::span<const AchievementRow> achievementRows(int shop);

/// One line of the list as the popup shows it. The list runs backwards: position p holds row n - 1 - p.
struct AchievementEntry {
    std::string text;
    int coins = 0;
    int diamonds = 0;
    int shown = 0;  ///< the counter, at most the target
    int target = 0;
    bool complete = false;
    bool claimed = false;
};

std::vector<AchievementEntry> prepareAchievementList(int shop);

/// Pays the reward of a complete, unclaimed entry and marks it claimed, both in the same frame, so that nothing
/// done later (closing the popup, leaving the game) can lose the reward or pay it twice. Returns whether it paid.
bool claimAchievement(int shop, int position);

/// Whether the shop has a complete row that has not been claimed.
bool hasUnclaimedAchievement(int shop);

/// Writes the collect flags that the hub's badge reads: set while the current shop has nothing to claim.
void keepCollectFlagsUpToDate();

}  // namespace parvola
