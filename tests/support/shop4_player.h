#pragma once

#include "shops/shop4/parvola_4.h"
#include "support/shop_player.h"

namespace parvola {

/// The shop 4 that the game is playing.
inline Parvola_4& shop4Of(Game& game) { return shopOf<Parvola_4>(game); }

/// Plays shop 4 as a player would: it reads what the customers at the counter want and makes it at the stations,
/// by touches alone.
class Shop4Player : public ShopPlayer {
public:
    Shop4Player(Game& game, Parvola_4& shop) : ShopPlayer(game, shop), shop_(shop) {}

    void act() override;

private:
    bool tapTub(int flavour);
    bool buildCone(const std::vector<Order>& cones);
    bool buildSlush(const std::vector<Order>& cups);
    bool buildMilkshake(const std::vector<Order>& shakes);
    bool digEveryTub();
    bool glassWaitsForScoop() const;

    Parvola_4& shop_;
};

}  // namespace parvola
