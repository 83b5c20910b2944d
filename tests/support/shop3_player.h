#pragma once

#include "shops/shop3/parvola_3.h"
#include "support/shop_player.h"

namespace parvola {

/// The shop 3 that the game is playing.
inline Parvola_3& shop3Of(Game& game) { return shopOf<Parvola_3>(game); }

/// Plays shop 3 as a player would: it reads what the customers at the counter want and makes it at the stations,
/// by touches alone.
class Shop3Player : public ShopPlayer {
public:
    Shop3Player(Game& game, Parvola_3& shop) : ShopPlayer(game, shop), shop_(shop) {}

    void act() override;

private:
    bool serveReady();
    bool throwAwaySpoiled();
    bool makeColdDrinks();
    bool makeCone();
    bool makeCandy();
    bool makeSlush();
    bool makeBowls();
    bool keepScooping();
    bool throwTwice(const Node& item);

    Parvola_3& shop_;
    std::size_t turn_ = 0;
};

}  // namespace parvola
