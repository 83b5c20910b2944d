#pragma once

#include "shops/shop2/parvola_2.h"
#include "support/shop_player.h"

namespace parvola {

/// The shop 2 that the game is playing.
inline Parvola_2& shop2Of(Game& game) { return shopOf<Parvola_2>(game); }

/// Plays shop 2 as a player would: it reads what the customers at the counter want and makes it at the stations,
/// by taps alone.
class Shop2Player : public ShopPlayer {
public:
    Shop2Player(Game& game, Parvola_2& shop) : ShopPlayer(game, shop), shop_(shop) {}

    void act() override;

private:
    bool sellStock();
    bool makeJuice();
    bool makeSlush();
    bool makeBowls();
    bool throwAway(const Node& item);

    Parvola_2& shop_;
    std::size_t first_ = 0;
};

}  // namespace parvola
