#pragma once

#include "shops/shop4/parvola_4.h"
#include "support/game.h"

namespace parvola {

/// The shop 4 that the game is playing.
Parvola_4& shop4Of(Game& game);
/// Past the upgrade overlay, if there is one, and the shop sign, into the running level.
void openTheShop(Game& game);

/// Plays shop 4 as a player would: it reads what the customers at the counter want and makes it at the stations,
/// by touches alone. A tap that the shop refuses (a walkthrough step, a station that is busy) is simply tried again.
class Shop4Player {
public:
    Shop4Player(Game& game, Parvola_4& shop) : game_(game), shop_(shop) {}

    /// Plays until a result shows or `limit` has passed. Returns whether the level was won.
    bool playLevel(Seconds limit = 20min);
    /// One look at the counter and at most one touch.
    void act();

    int taps() const { return taps_; }

private:
    struct Order {
        const Customer* customer;
        const Sprite* slot;
    };
    std::vector<Order> ordersOfKind(int kind) const;
    bool tap(const Node& station);
    bool tapTub(int flavour);
    bool buildCone(const std::vector<Order>& cones);
    bool buildSlush(const std::vector<Order>& cups);
    bool buildMilkshake(const std::vector<Order>& shakes);
    bool digEveryTub();
    bool glassWaitsForScoop() const;

    Game& game_;
    Parvola_4& shop_;
    int taps_ = 0;
};

}  // namespace parvola
