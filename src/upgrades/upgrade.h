#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "kit/screen.h"
#include "upgrades/upgrade_host.h"

namespace parvola {

/// The overlay before a level: for each family of items, whether its next item is new and free on this level,
/// locked or for sale; the stock of the two boosts; Start, and the way back.
class Upgrade : public Screen {
public:
    explicit Upgrade(UpgradeHost& shop);

    /// Puts the icons above their locks and the back button over the shop's pause button. The shop calls it once it
    /// has scaled itself and the overlay, which decides where those show.
    void placeOverTheShop();

    /// Hides the locks of the items that are owned.
    void MaintainItems() const;

    /// One icon for each lock group, in the groups' order; an icon with nothing left to show is off the screen.
    const std::vector<Sprite*>& icons() const { return icons_; }
    /// The family of that icon has had its item unlocked.
    void takeAwayIcon(std::size_t index) const;
    /// Shows the stock of the music boost, or of the time boost, with its background.
    void showStock(bool music, int stock) const;

    /// A boost button with its plus sign and its stock.
    struct Boost {
        Sprite* button = nullptr;
        Sprite* plus = nullptr;
        Sprite* stockBackground = nullptr;
        Label* stock = nullptr;
    };

private:
    void buildIcons();
    bool onTouchBegan(Vec2 at) override;
    bool tapIcon(Vec2 at);
    bool tapBoost(Vec2 at);
    bool tapStart(Vec2 at);
    bool tapBack(Vec2 at);

    UpgradeHost& shop_;
    Sprite& back_;
    Sprite& start_;
    Boost music_;
    Boost time_;
    std::vector<Sprite*> icons_;
    std::vector<Handle<Sprite>> iconLocks_;  ///< the lock above which each icon shows; none leaves it off the screen
};

}  // namespace parvola
