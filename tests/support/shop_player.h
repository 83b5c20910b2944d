#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "play/customers.h"
#include "shops/shop_scene.h"
#include "support/game.h"

namespace parvola {

/// The shop of that kind that the game is playing.
template <class Shop>
Shop& shopOf(Game& game) {
    for (const auto& child : game.scene().children()) {
        if (auto* shop = dynamic_cast<Shop*>(child.get())) return *shop;
    }
    throw std::logic_error("that shop is not playing");
}

/// Past the upgrade overlay, if there is one, and the shop sign, into the running level.
void openTheShop(Game& game);

/// From its start to its result popup, past the shop sign, as a level whose time runs out with the coin bar at
/// `coinProgress`: won or lost by that.
void playOutTheLevel(Game& game, ShopScene& shop, float coinProgress);

/// How many customers stand at the counter with their orders shown in full.
int customersWaiting(ShopScene& shop);

/// Plays level 2 of a shop out three times, with a shot of each end: won, lost, and lost in Russian
/// (`shopN_success`, `shopN_fail`, `shopN_fail_russian`).
void shootTheResults(int shop);

/// The levels of a shop that open with a walkthrough when each is played for the first time on a fresh install.
std::vector<int> walkthroughLevels(int shop);

/// What every shop's player shares: it plays by touches alone, reading what the customers at the counter want.
/// A tap that the shop refuses (a walkthrough step, a station that is busy) is simply tried again by `act`.
class ShopPlayer {
public:
    struct Order {
        const Customer* customer;
        const Sprite* slot;
    };

    ShopPlayer(Game& game, ShopScene& shop) : game_(game), shop_(shop) {}
    virtual ~ShopPlayer() = default;

    /// Plays until a result shows or `limit` has passed. Returns whether the level was won.
    bool playLevel(Seconds limit = 20min);
    /// One look at the counter and at most one touch.
    virtual void act() = 0;
    /// Plays the level's walkthrough to its end, with a shot `name_step_N` of each step once its panel has come down.
    void shootWalkthroughSteps(const std::string& name);

    int taps() const { return taps_; }

protected:
    /// The slots at the counter that want a product of that kind, the least patient customer first.
    std::vector<Order> ordersOfKind(int kind) const;
    /// Taps the node; returns true, so that a station's step can end with it.
    bool tap(const Node& node);
    Game& game() const { return game_; }

private:
    Game& game_;
    ShopScene& shop_;
    int taps_ = 0;
};

}  // namespace parvola
