#pragma once

#include "shops/shop1/parvola_1.h"
#include "support/shop_player.h"

namespace parvola {

/// The shop 1 that the game is playing.
inline Parvola_1& shop1Of(Game& game) { return shopOf<Parvola_1>(game); }

/// Plays shop 1 as a player would: it reads what the customers at the counter want, dresses one cone at a time on
/// the serving stand (a layer goes to the first cone that lacks it) and keeps the soft-serve machines busy, by
/// touches alone.
class Shop1Player : public ShopPlayer {
public:
    Shop1Player(Game& game, Parvola_1& shop) : ShopPlayer(game, shop), shop_(shop) {}

    void act() override;

private:
    bool serveFromMachines(const std::vector<Order>& plain);
    bool workOnTheStand(const std::vector<Order>& shaped);
    bool startMachines(const std::vector<Order>& plain);
    bool dress(const Parvola_1::ConePlace& place, const Sprite& order);

    Parvola_1& shop_;
};

}  // namespace parvola
