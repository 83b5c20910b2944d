/*
 * Holds the achievement tables of the shops and joins them with the saved counters and claim
 * flags. `prepareAchievementList` is the one place that reads the save; claiming and the badge
 * test both build their list through it, so they agree on what is complete. Nothing is cached
 * here: each call reads the store again. A claim writes its flag, pays coins and diamonds, then
 * refreshes the collect flags, which are worked out from the flag just written. Counters are
 * looked up by table row but claim flags by list position, and both numbers end up in saved keys.
 */
#include "meta/achievement_table.h"

#include <algorithm>
#include <array>

#include "engine/services/store.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {
namespace {

// Shop 2's fourth and eighth rows ask for as many items as they have: three cream machines and two syrup bottles.
constexpr std::array<AchievementRow, 16> kShop1{{
    {"Use any power up for 20 times", 20, 300, 3},
    {"Serve any 50 customers", 50, 270, 4},
    {"Serve to 100 customers", 100, 400, 5},
    {"Serve to 200 customers", 200, 350, 10},
    {"Unlock all the softy machine", 2, 650, 12},
    {"Unlock all the toppings", 6, 580, 4},
    {"Unlock both fruit decoration", 2, 750, 10},
    {"Unlock all flavours of scoop", 3, 250, 7},
    {"Unlock all ice cream shape", 4, 380, 8},
    {"Unlock all syrup flavours", 3, 250, 8},
    {"Use any power up for 25 times", 25, 380, 9},
    {"Serve any 300 customers", 300, 800, 5},
    {"Serve any 500 customers", 500, 250, 6},
    {"Reach to level 10", 10, 380, 5},
    {"Reach to level 25", 25, 250, 12},
    {"Unlock all Levels of Parvola", 40, 650, 5},
}};

// The sizes are written out by hand. An array given fewer rows than its size is filled up with
// empty ones, whose target of 0 counts as complete at once, so change the number together with the
// rows.
constexpr std::array<AchievementRow, 19> kShop2{{
    {"Use any power up for 20 times", 20, 300, 3},
    {"Serve any 50 customers", 50, 270, 4},
    {"Serve to 100 customers", 100, 400, 5},
    {"Serve to 200 customers", 200, 350, 10},
    {"Unlock all the cream machine", 3, 650, 12},
    {"Unlock all the toppings", 1, 580, 4},
    {"Unlock all the fruit toppings", 4, 600, 10},
    {"Uunlock all the flavours of ice cream", 4, 750, 7},
    {"Unlock all the ice cream syrup bottles", 2, 250, 8},
    {"Unlock the cold drink machine", 1, 800, 8},
    {"Unlock all the cold drink glass", 2, 250, 9},
    {"Unlock all the fruit juicemachine", 3, 380, 5},
    {"Unlock all the candies", 3, 800, 6},
    {"Unlock all the fruit juice decorations", 2, 250, 5},
    {"Unlock the choco Stick", 1, 380, 12},
    {"Unlock the Pestry", 1, 250, 5},
    {"Serve 300 customers", 300, 650, 4},
    {"Serve 500 customers", 500, 500, 5},
    {"Reach to level 25", 25, 750, 4},
}};

// The longest table: with 21 rows, list position 0 is row 20, "Unlock all the levels", and
// position 20 is row 0. A row added at the end would move every position by one, and with it the
// saved claim flag that each row reads.
constexpr std::array<AchievementRow, 21> kShop3{{
    {"Use any power up for 20 times", 20, 300, 3},
    {"Serve any 50 customers", 50, 270, 4},
    {"Serve to 100 customers", 100, 400, 5},
    {"Serve to 200 customers", 200, 350, 10},
    {"Unlock all the ice cream glass machine", 3, 650, 12},
    {"Unlock the ice cream cone machine", 1, 580, 4},
    {"Unlock the cotton candy maker", 1, 600, 10},
    {"Unlock all the cotton candy plates", 4, 750, 7},
    {"Unlock all the ice cream syrup bottles", 3, 250, 8},
    {"Unlock all the cold drink machine", 2, 800, 8},
    {"Unlock all the cold drink glass", 4, 250, 9},
    {"Unlock all the ice cream cup slots", 6, 380, 5},
    {"Unlock all the ice cream decorations", 4, 800, 6},
    {"Unlock all the ice cream flavours", 4, 250, 5},
    {"Unlock the pie", 1, 380, 12},
    {"Unlock the donut", 1, 250, 5},
    {"Serve 300 customers", 300, 250, 5},
    {"Serve 500 customers", 500, 650, 4},
    {"Reach to level 10", 10, 250, 4},
    {"Reach to level 25", 25, 650, 5},
    {"Unlock all the levels", 40, 380, 4},
}};

// Also the table for any shop number other than 1, 2 or 3.
constexpr std::array<AchievementRow, 16> kShop4{{
    {"Use any power up for 20 times", 20, 300, 3},
    {"Serve 50 customers", 50, 270, 4},
    {"Serve 100 customers", 100, 400, 5},
    {"Serve 200 customers", 200, 350, 10},
    {"Unlock the ice cream cup", 1, 650, 12},
    {"Unlock all the ice cream flavours", 6, 580, 4},
    {"Unlock all the ice making machine", 2, 750, 7},
    {"Unlock all the ice cream syrup bottles", 3, 250, 8},
    {"Unlock all the ice cream toppings", 8, 800, 8},
    {"Unlock the milk glass", 1, 250, 9},
    {"Use any power up for 20 times", 20, 380, 5},
    {"Serve 300 customers", 300, 800, 6},
    {"Serve 500 customers", 500, 250, 5},
    {"Reach to level 10", 10, 380, 12},
    {"Reach to level 25", 25, 250, 5},
    {"Unlock all the levels", 40, 650, 4},
}};

/// The numbers of the collect flags that the badge reads, one for each of its tests.
constexpr std::array kCollectFlags{22, 20, 18, 17, 6, 4, 0};

// Turns a list position into a table row. With 16 rows, position 0 gives 15 and position 15 gives
// 0; the same sum turns a row back into its position. The range is not checked, so callers must
// stay within the table.
int rowAt(int shop, int position) { return static_cast<int>(achievementRows(shop).size()) - 1 - position; }

}  // namespace

std::span<const AchievementRow> achievementRows(int shop) {
    // The spans point at constants that last as long as the program, so callers may keep them.
    switch (shop) {
        case 1: return kShop1;
        case 2: return kShop2;
        case 3: return kShop3;
        default: return kShop4;
    }
}

// Builds a snapshot: an entry does not follow later changes of the store, so a caller has to ask
// again after a claim.
std::vector<AchievementEntry> prepareAchievementList(int shop) {
    const auto rows = achievementRows(shop);
    std::vector<AchievementEntry> list;
    for (int position = 0; position < static_cast<int>(rows.size()); ++position) {
        const AchievementRow& row = rows[static_cast<std::size_t>(rowAt(shop, position))];
        // Counts only grow from nothing: a save that says less holds none.
        const int shown =
            std::clamp(store().getInt(keys::achievementCount(shop, rowAt(shop, position))), 0, row.target);
        // `complete` compares the clamped count, so a counter that ran past its target still
        // matches: 57 saved for a target of 50 is shown as 50 of 50. The claim flag takes
        // `position`, not the row used for the counter.
        list.push_back({.text = std::string(row.text),
                        .coins = row.coins,
                        .diamonds = row.diamonds,
                        .shown = shown,
                        .target = row.target,
                        .complete = shown == row.target,
                        .claimed = store().getBool(keys::achievementClaimed(shop, position))});
    }
    return list;
}

bool claimAchievement(int shop, int position) {
    // Reads the state afresh instead of taking the caller's word, so a second tap on the same
    // entry finds it claimed and pays nothing.
    const auto list = prepareAchievementList(shop);
    // Must come before the indexing: a negative position would turn into a huge index in the cast.
    if (position < 0 || position >= static_cast<int>(list.size())) return false;
    const AchievementEntry& entry = list[static_cast<std::size_t>(position)];
    if (!entry.complete || entry.claimed) return false;
    store().setBool(keys::achievementClaimed(shop, position), true);
    INCCoin(entry.coins);
    INCDiamond(entry.diamonds);
    // Has to follow the write of the claim flag, or the entry just paid would still count as
    // waiting. It looks at the current shop in `globals`, not at `shop`.
    keepCollectFlagsUpToDate();
    return true;
}

bool hasUnclaimedAchievement(int shop) {
    return std::ranges::any_of(prepareAchievementList(shop),
                               [](const AchievementEntry& entry) { return entry.complete && !entry.claimed; });
}

void keepCollectFlagsUpToDate() {
    // One row waiting is enough to make this false; after the last claim it turns true.
    const bool nothingToClaim = !hasUnclaimedAchievement(globals.WHICHPARVOLA);
    for (const int number : kCollectFlags) store().setBool(keys::achievementsCollected(number), nothingToClaim);
}

}  // namespace parvola
