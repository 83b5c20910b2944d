/*
 * Plays the second shop and saves pictures of it: one test covers level 1 with its walkthrough
 * steps, the other plays level 36 until seven kinds of product have been shot beside a waiting
 * order. The second test polls: before each player action it gathers what the stations hold,
 * compares it by tag with the customers' slots, and shoots a kind the first time it matches.
 */
#include <fmt/core.h>

#include <set>

#include "kit/routes.h"
#include "state/globals.h"
#include "state/shop_tables.h"
#include "support/shop2_player.h"

namespace parvola {
namespace {

// The item's own tag comes first, then those of its direct children in order, so two items are
// equal only with the same parts in the same sequence.
std::vector<int> tagsOf(const Node& item) {
    std::vector<int> tags{item.tag()};
    for (const auto& child : item.children()) tags.push_back(child->tag());
    return tags;
}

/// What the stations have finished, ready to be served.
std::vector<const Sprite*> finished(const Parvola_2& shop) {
    std::vector<const Sprite*> items;
    // The 9 are three juices, two slush cups, three candies and one waffle.
    items.reserve(Parvola_2::kPlaces + 9);
    for (int p = 0; p < Parvola_2::kPlaces; ++p) items.push_back(shop.bowl(p).bowl);
    for (int j = 0; j < 3; ++j) items.push_back(shop.juice(j).glass);
    for (int cup = 0; cup < 2; ++cup) items.push_back(&shop.slushCup(cup));
    for (int k = 0; k < 3; ++k) items.push_back(shop.candy(k).item);
    items.push_back(shop.waffle().item);
    return items;
}

/// An order at the counter that the item is exactly.
bool isOrdered(Parvola_2& shop, const Sprite& item) {
    const Character& customers = shop.customers();
    for (int index = 0; index < kCustomerTypes; ++index) {
        const Customer& customer = customers.customer(customers.typeAt(index));
        // A bubble at any scale but 1 is passed over, so an order counts only at full size.
        if (customer.stage != Customer::Stage::AtCounter || customer.bubble->scale() != 1) continue;
        for (const Sprite* slot : customer.slots) {
            if (slot->tag() != kNoTag && tagsOf(*slot) == tagsOf(item)) return true;
        }
    }
    return false;
}

}  // namespace

TEST(Shots, shop2_first_level_and_walkthrough) {
    Game game{{.draws = true, .shop = 2, .level = 1}};
    Parvola_2& shop = shop2Of(game);
    game.advance(1s);
    game.screenshot("shop2_level1");
    openTheShop(game);
    Shop2Player{game, shop}.shootWalkthroughSteps("shop2_level1");
}

TEST(Shots, shop2_in_play_and_products) {
    Game game{{.draws = true, .shop = 2, .level = 36}};
    for (const ItemRow& row : shopTable(2).items) Parvola_2_Config.SetUnlockedItemLevel(row.item, 0);
    globals.whichLevel = 36;
    goTo(Route::Shop);
    game.advance(kFrame);
    Parvola_2& shop = shop2Of(game);
    openTheShop(game);
    Shop2Player player{game, shop};
    // Each product as the stations finish it, while its order waits at the counter.
    std::set<int> kinds;
    bool busy = false;
    // At 150ms a moment, 3000 moments cap the play at 450 seconds of game time.
    for (int moment = 0; moment < 3000 && (kinds.size() < 7 || !busy); ++moment) {
        for (const Sprite* item : finished(shop)) {
            if (!item->isVisible() || item->opacity() != kOpaque || item->tag() < 0) continue;
            // The kind is the item's own tag alone, while the order check compares its children's
            // tags too.
            const int kind = item->tag();
            if (kinds.contains(kind) || !isOrdered(shop, *item)) continue;
            kinds.insert(kind);
            game.screenshot(fmt::format("shop2_product_{}", kind));
        }
        const bool churning = shop.churn(0).dough->isBusy() || shop.churn(1).dough->isBusy();
        // The earliest moment that can pass is 201, after 30.15 seconds of play.
        if (!busy && moment > 200 && churning && shop.juice(0).fill->percentage() > 0) {
            busy = true;
            game.screenshot("shop2_in_play");
        }
        player.act();
        game.advance(150ms);
    }
    EXPECT_EQ(kinds.size(), 7u) << "every product was shot beside its order";
}

}  // namespace parvola
