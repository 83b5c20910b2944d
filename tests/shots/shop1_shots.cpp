#include <fmt/core.h>

#include <set>

#include "kit/routes.h"
#include "state/globals.h"
#include "state/shop_tables.h"
#include "support/shop1_player.h"

namespace parvola {
namespace {

/// Plays the walkthrough and takes a shot of each of its steps once the panel has come down.
void shootEachStep(int level, const std::string& name) {
    Game game{{.draws = true, .shop = 1, .level = level}};
    if (level > 1) {
        globals.whichLevel = level;
        goTo(Route::Shop);
        game.advance(kFrame);
    }
    Parvola_1& shop = shop1Of(game);
    openTheShop(game);
    Shop1Player player{game, shop};
    std::string shown;
    int step = 0;
    for (int moment = 0; moment < 600 && globals.isWalkThrough; ++moment) {
        // The level 12 hints point at the same machine three times; their texts tell them apart.
        const std::string now = fmt::format("{}", static_cast<const void*>(shop.hintedNode())) +
                                (game.showsText("Wait till the softy gets ready") ? "making" : "") +
                                (game.showsText("Tap on the Softy") ? "ready" : "");
        if (now != shown) {
            shown = now;
            game.advance(1.6s);
            game.screenshot(name + "_step_" + std::to_string(++step));
        }
        player.act();
        game.advance(150ms);
    }
}

std::vector<int> tagsOf(const Node& item) {
    std::vector<int> tags{item.tag()};
    for (const auto& child : item.children()) tags.push_back(child->tag());
    return tags;
}

/// The kind of a finished product that a customer at the counter asks for, if one stands ready with every layer in
/// place; 0 when there is none.
int productBesideItsOrder(Parvola_1& shop) {
    std::vector<const Sprite*> made;
    for (int m = 0; m < 2; ++m) {
        const Parvola_1::Machine& machine = shop.machine(m);
        if (machine.ready && machine.cone->isVisible() && !machine.body->isBusy() && !machine.bar->isVisible())
            made.push_back(machine.cone);
    }
    for (int k = 0; k < 6; ++k) {
        const Sprite& cone = *shop.place(k).cone;
        const bool settled = std::ranges::all_of(
            cone.children(), [](const auto& layer) { return !layer->isVisible() || layer->opacity() == kOpaque; });
        if (cone.isVisible() && settled && !cone.isBusy()) made.push_back(&cone);
    }
    for (int type = 0; type < kCustomerTypes; ++type) {
        const Customer& customer = shop.customers().customer(type);
        if (customer.stage != Customer::Stage::AtCounter || customer.bubble->scale() != 1) continue;
        for (const Sprite* slot : customer.slots) {
            for (const Sprite* product : made) {
                if (slot->tag() != kNoTag && tagsOf(*product) == tagsOf(*slot)) return product->tag();
            }
        }
    }
    return 0;
}

}  // namespace

TEST(Shots, shop1_walkthroughs) {
    shootEachStep(1, "shop1_level1");
    shootEachStep(12, "shop1_level12");
}

TEST(Shots, shop1_first_level_in_play) {
    Game game{{.draws = true, .shop = 1, .level = 1}};
    game.screenshot("shop1_level1");
    Parvola_1_Config.SetWalkThroughStatusAtLevel(1, true);
    globals.whichLevel = 1;
    goTo(Route::Shop);
    game.advance(kFrame);
    Parvola_1& shop = shop1Of(game);
    openTheShop(game);
    Shop1Player player{game, shop};
    for (int moment = 0; moment < 400 && !shop.place(0).cream->isVisible(); ++moment) {
        player.act();
        game.advance(150ms);
    }
    game.advance(300ms);
    game.screenshot("shop1_level1_in_play");
}

TEST(Shots, shop1_in_play) {
    Game game{{.draws = true, .shop = 1, .level = 36}};
    for (const ItemRow& row : shopTable(1).items) Parvola_1_Config.SetUnlockedItemLevel(row.item, 0);
    goTo(Route::Shop);
    game.advance(kFrame);
    Parvola_1& shop = shop1Of(game);
    game.screenshot("shop1_upgrade_overlay");
    openTheShop(game);
    Shop1Player player{game, shop};
    std::set<int> shot;
    bool busyShot = false;
    for (int moment = 0; moment < 3000 && (shot.size() < 5 || !busyShot); ++moment) {
        if (const int kind = productBesideItsOrder(shop); kind && !shot.contains(kind)) {
            shot.insert(kind);
            game.screenshot(fmt::format("shop1_product_{}", kind));
        }
        // A busy moment: customers at the counter at the counter, a machine at work and a cone being dressed.
        const bool dressing = std::ranges::any_of(std::array{0, 1, 2, 3, 4, 5}, [&shop](int k) {
            return shop.place(k).cream->isVisible() && shop.place(k).cream->opacity() == kOpaque;
        });
        const bool making = shop.machine(0).body->isBusy() || shop.machine(1).body->isBusy();
        if (!busyShot && moment > 100 && customersWaiting(shop) >= 2 && making && dressing) {
            busyShot = true;
            game.screenshot("shop1_in_play");
        }
        // A softy that has just been made is shown once its timer has gone.
        const bool settling = std::ranges::any_of(std::array{0, 1}, [&shop, &shot](int m) {
            return shop.machine(m).ready && shop.machine(m).bar->isVisible() && !shot.contains(14);
        });
        if (!settling) player.act();
        game.advance(150ms);
    }
    EXPECT_EQ(shot.size(), 5u) << "every product was shown beside its order";
    EXPECT_TRUE(busyShot);
    game.tap("FS_Pause.png");
    game.advance(1s);
    game.screenshot("shop1_pause");
}

TEST(Shots, shop1_results) { shootTheResults(1); }

}  // namespace parvola
