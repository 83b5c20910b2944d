#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace parvola {

class Node;

/// What the pre-level upgrade overlay knows of the shop under it.
class UpgradeHost {
public:
    /// Decides the walkthrough and opens the shop.
    virtual void openAfterUpgrade() = 0;
    /// The top panel shows the boosts bought here.
    virtual void UpdateMusicTimerCount() = 0;
    /// None when the shop has none.
    virtual Node* serveDirectlyButton() = 0;
    /// Where the shop keeps its pause button, which the overlay's back button covers.
    virtual Vec2 pauseButtonPosition() const = 0;
    /// Where the overlay's Start button stands on it, clear of the shop's top panel.
    virtual Vec2 startButtonPosition() const = 0;
    /// Shows every station whose level is reached, or whose unlock level has been set to 0 by a purchase.
    virtual void CheckItemUnlocked() = 0;
    /// The achievement rows that an item counts when it is unlocked for the first time.
    virtual std::vector<int> unlockAchievementRows(int item) const = 0;

protected:
    ~UpgradeHost() = default;
};

}  // namespace parvola
