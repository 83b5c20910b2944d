#pragma once

#include <string_view>

namespace parvola {

/// What the upgrade overlay and its popup know about an item.
struct UpgradeInfo {
    int item = 0;
    int level = 0;  ///< on which it is offered
    std::string_view unlockText;
    std::string_view info;
    int price = 0;
    std::string_view picture;
    int profitOrSpeed = 0;  ///< the bonus it names: 0 for profit, else speed
    float percentage = 0;
    bool isNew = false;  ///< given free on its level, rather than sold
};

/// One shop's progress and parameters in the saved state. Levels count from 1.
class ShopConfig {
public:
    constexpr explicit ShopConfig(int shop) : shop_(shop) {}

    constexpr int number() const { return shop_; }

    /// The highest level that may be played; 41 once the last one is won.
    int GetCurrentLevel() const;
    void SetCurrentLevel(int level) const;

    int GetNumberOfStars() const;
    int GetNumberOfStarsAtLevel(int level) const;
    /// Keeps the best.
    void SetNumberOfStarsAtLevel(int level, int stars) const;

    /// The level from which an item is available: 0 once it is unlocked for good, above 40 if it has to be bought.
    int GetUnlockedItemLevel(int item) const;
    void SetUnlockedItemLevel(int item, int level) const;

    bool IsWalkThroughCompletedAtLevel(int level) const;
    void SetWalkThroughStatusAtLevel(int level, bool done) const;

    int GetNumberOfCustomerAtLevel(int level) const;
    void SetNumberOfCustomerAtLevel(int level, int customers) const;
    int GetMinutesAtLevel(int level) const;
    int GetSecondsAtLevel(int level) const;
    void SetTimeAtLevel(int level, int minutes, int seconds) const;

    /// Writes the item's record, as not owned.
    void setUpgradeInfo(const UpgradeInfo& upgrade) const;
    /// Marks the item as owned.
    void InitiallyUnlockItems(int item) const;

private:
    int shop_;
};

constexpr ShopConfig Parvola_1_Config{1};
constexpr ShopConfig Parvola_2_Config{2};
constexpr ShopConfig Parvola_3_Config{3};
constexpr ShopConfig Parvola_4_Config{4};

/// That of `WHICHPARVOLA`.
ShopConfig currentShopConfig();

}  // namespace parvola
