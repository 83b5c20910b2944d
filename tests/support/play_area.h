#pragma once

#include "play/customers.h"
#include "play/hint_hand.h"
#include "play/shop_floor.h"
#include "play/top_panel.h"
#include "support/game.h"

namespace parvola {

/// A play area with no shop around it: the customers and the top panel, and a record of what they asked of the shop.
class BarePlayArea : public Layer, public ShopFloor {
public:
    BarePlayArea();

    void StartView() override { ++starts; }
    void TimerOverCallback() override { ++timeOvers; }
    void levelDone() override { ++levelEnds; }
    Character& customers() override { return customers_; }
    PlayAreaTopPanel& topPanel() override { return panel_; }

    int starts = 0;
    int timeOvers = 0;
    int levelEnds = 0;

private:
    Character& customers_;
    PlayAreaTopPanel& panel_;
};

struct PlayOptions {
    int shop = 4;
    int level = 6;
    bool walkthrough = false;
};

/// Sets the level up and replaces the running scene with a bare play area.
BarePlayArea& openPlayArea(Game& game, const PlayOptions& options);

/// The products' pictures come with their shops. Until a shop has drawn them, a test lets them be missing.
void allowMissingProductPictures(Stage& stage);

/// A finished item with the same tags as an order slot, as a shop's station would build it.
std::shared_ptr<Sprite> itemLike(const Sprite& slot);

/// Plays until the customer of that type has sat down with its bubble fully open.
void waitUntilOrdered(Game& game, const Customer& customer);

}  // namespace parvola
