/*
 * Plays shop 3 with an automatic player and takes screenshots along the way; no picture is checked
 * here. The small functions read the live shop: what customers ask for, and what is finished at a
 * station. The in-play test joins the two, so that a product is shot at a moment when it is both
 * ordered and made. It looks for such moments between the player's moves, before the next move can
 * change the counter.
 */
#include <set>

#include "kit/routes.h"
#include "state/globals.h"
#include "state/shop_tables.h"
#include "support/shop3_player.h"

namespace parvola {
namespace {

void ownEverything() {
    for (const ItemRow& row : shopTable(3).items) Parvola_3_Config.SetUnlockedItemLevel(row.item, 0);
}

/// Whether a customer at the counter wants this kind of product.
bool isOrdered(Parvola_3& shop, int kind) {
    for (int type = 0; type < kCustomerTypes; ++type) {
        const Customer& customer = shop.customers().customer(type);
        // The bubble must have reached scale 1 exactly, so an order whose bubble is still growing
        // or shrinking doesn't count yet.
        if (customer.stage != Customer::Stage::AtCounter || customer.bubble->scale() != 1) continue;
        for (const Sprite* slot : customer.slots) {
            if (slot->tag() == kind) return true;
        }
    }
    return false;
}

bool landed(const Node& item) { return item.isVisible() && item.opacity() == kOpaque; }

/// Whether the product of that kind stands made at its station.
bool isMade(Parvola_3& shop, int kind) {
    switch (kind) {
        case 0:
            for (int l = 0; l < 3; ++l) {
                const auto& made = shop.coldDrinkMaker(l);
                if (made.fill->percentage() == 100 && made.glass->tag() == 0) return true;
            }
            return false;
        case 1: return shop.softy().cream->percentage() == 100;
        case 2:
            for (int m = 0; m < 4; ++m) {
                if (landed(*shop.candyPlate(m).candy)) return true;
            }
            return false;
        case 4:
        case 5:
            for (int i = 0; i < 4; ++i) {
                if (landed(*shop.glassSlot(i).glass) && shop.glassSlot(i).glass->tag() == kind) return true;
            }
            return false;
        case 6:
        // These count as made at any time, so they are shot as soon as they are ordered.
        case 7: return true;
        default:
            for (int p = 0; p < 6; ++p) {
                const auto& place = shop.bowlPlace(p);
                // A filled bowl needs four things at once: the bowl has landed, it carries the
                // wanted kind, its scoop has a tag, and the scoop has landed too. Kinds 8 and 9
                // come here from the in-play test.
                if (landed(*place.bowl) && place.bowl->tag() == kind && place.scoop->tag() != kNoTag &&
                    landed(*place.scoop)) {
                    return true;
                }
            }
            return false;
    }
}

}  // namespace

TEST(Shots, shop3_level1) {
    Game game{{.draws = true, .shop = 3, .level = 1}};
    Parvola_3& shop = shop3Of(game);
    openTheShop(game);
    Shop3Player{game, shop}.shootWalkthroughSteps("shop3_level1");
    game.advance(3s);
    game.screenshot("shop3_level1_played");
}

TEST(Shots, shop3_walkthrough_steps) {
    for (const int level : {4, 7, 9, 11}) {
        Game game{{.draws = true, .shop = 3, .level = level}};
        Parvola_3& shop = shop3Of(game);
        openTheShop(game);
        Shop3Player{game, shop}.shootWalkthroughSteps("shop3_level" + std::to_string(level));
    }
}

TEST(Shots, shop3_in_play) {
    Game game{{.draws = true, .shop = 3, .level = 36}};
    ownEverything();
    goTo(Route::Shop);
    game.advance(kFrame);
    Parvola_3& shop = shop3Of(game);
    game.screenshot("shop3_upgrade_overlay");
    openTheShop(game);
    Shop3Player player{game, shop};
    std::set<int> shot;
    bool busyShot = false;
    // Nine is the number of kinds listed below, so the loop ends early once each has its shot.
    // Otherwise it stops after 4000 moments of 150 ms, ten minutes of game time.
    for (int moment = 0; moment < 4000 && shot.size() < 9; ++moment) {
        for (const int kind : {0, 1, 2, 4, 5, 6, 7, 8, 9}) {
            if (shot.contains(kind) || !isOrdered(shop, kind) || !isMade(shop, kind)) continue;
            shot.insert(kind);
            game.screenshot("shop3_product_" + std::to_string(kind));
        }
        if (!busyShot && moment > 300 && shop.softy().cream->percentage() > 0 &&
            shop.candyMachine().spinning->opacity() > 0) {
            busyShot = true;
            game.screenshot("shop3_in_play");
        }
        player.act();
        game.advance(150ms);
    }
    game.tap("FS_Pause.png");
    game.advance(1s);
    game.screenshot("shop3_pause");
}

}  // namespace parvola
