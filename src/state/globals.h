#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/sprite.h"

namespace parvola {

constexpr int kShopCount = 4;
constexpr int kLevelCount = 40;
constexpr int kMostStarsAtALevel = 3;
constexpr int kMostStarsAtAShop = kLevelCount * kMostStarsAtALevel;
/// The coin bar's share at which each of a level's stars fills, as the bar holds it.
constexpr std::array<float, kMostStarsAtALevel> kStarShares{41.666668f, 66.666664f, 100};
constexpr int kDefaultLanguage = 13;
constexpr int kNoPowerUp = -1;

/// Indexed by the shop's number minus one.
template <class T>
using PerShop = std::array<T, kShopCount>;

/// What the screens share for the length of a run. What the host reports is in `hostState`.
struct Globals {
    int WHICHPARVOLA = 1;  ///< the current shop, 1 to 4
    int whichLevel = 39;   ///< the current level, 1 to 40

    // The level that is about to be played, as its intro sets it up.
    int LevelTotalCustomer = 0;
    int LevelCoinTarget = 0;
    int LevelMinute = 0;
    int LevelSecond = 0;
    int WhichPowerupUseInPlayarea = kNoPowerUp;

    // The level that is being played.
    bool isWalkThrough = false;
    bool IsCustomerLost = false;
    bool GoalLooseCustomer = false;
    bool isHintRunning = false;
    int isStartingHint = 0;
    /// The shop's locks: a group for each family of items, in the order of unlocking, each tagged with its item.
    std::vector<std::vector<Handle<Sprite>>> UnlockItems;
    /// A level has just been won, and the grid has yet to pop its stars.
    bool isSuccessCall = false;

    // What the upgrade overlay tells the popup that it opens.
    bool availableToUnlock = false;  ///< the item is for sale
    bool IsMusicOpen = false;        ///< the music boost, rather than the time boost

    // Progress.
    PerShop<int> LevelReach{};  ///< the highest level that may be played
    PerShop<int> AchiveStar{};  ///< the total of stars
    PerShop<std::array<int, kLevelCount>> StarCounter_LevelWise{};
    PerShop<std::string> LeaderboardId;

    // The countdown to the next free tools.
    int MinuteCoin = 3;
    int SecondCoin = 0;

    // The player's switches. `music` and `effects` are 1 for on.
    int LanguageID = kDefaultLanguage;  ///< the column of the translation table
    int music = 1;
    int effects = 1;

    // Layout.
    bool isIphone5 = false;  ///< the wide-screen layout, which the launch always chooses
    int I5_Width = 0;        ///< what that layout adds at either side
    int HowmanyScreenOfLevels = 4;

    int TagSFX = 0;  ///< the effect that `PlaySFX` started last

    bool isFirstTimeOpenVersion = false;  ///< the new-version prompt has been offered in this run
};

inline Globals globals;

}  // namespace parvola
