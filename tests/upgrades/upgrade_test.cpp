#include "upgrades/upgrade.h"

#include "engine/services/store.h"
#include "kit/routes.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/shop4_player.h"

namespace parvola {
namespace {

Parvola_4& shopOf(Game& game) {
    for (const auto& child : game.scene().children()) {
        if (auto* shop = dynamic_cast<Parvola_4*>(child.get())) return *shop;
    }
    throw std::logic_error("no shop 4 is playing");
}

const Upgrade& overlayOf(Parvola_4& shop) {
    for (const auto& child : shop.children()) {
        if (auto* overlay = dynamic_cast<Upgrade*>(child.get())) return *overlay;
    }
    throw std::logic_error("no upgrade overlay");
}

/// The icon of the lock group that holds an item.
const Sprite& iconOf(Parvola_4& shop, int item) {
    for (std::size_t group = 0; group < globals.UnlockItems.size(); ++group) {
        for (const auto& lock : globals.UnlockItems[group]) {
            if (lock.lock()->tag() == item) return *overlayOf(shop).icons().at(group);
        }
    }
    throw std::logic_error("no such item");
}

TEST(Upgrade, ShowsForEachFamilyWhetherItsNextItemIsNewLockedOrForSale) {
    Game game{{.shop = 4, .level = 3}};
    Parvola_4& shop = shopOf(game);
    const Sprite& machines = iconOf(shop, 27);
    EXPECT_TRUE(machines.children().front()->isVisible()) << "the machine is new on level 3: its rays turn";
    EXPECT_EQ(machines.tag(), 27);
    EXPECT_EQ(store().getInt(keys::Upgrade{4, 27}.owned()), 1);
    EXPECT_EQ(iconOf(shop, 0).opacity(), 254) << "the jug comes on level 11";
    EXPECT_EQ(iconOf(shop, 4).opacity(), 253) << "a second flavour is for sale";
    EXPECT_EQ(iconOf(shop, 10).position(), (Vec2{100000, 100000})) << "the one cone source is owned";
    EXPECT_FALSE(game.shows("Timer_Score_Bg.png")) << "no boosts in stock";
}

TEST(Upgrade, StartOpensTheShopAndBringsTheServeEveryoneButtonLater) {
    Game game{{.shop = 4, .level = 2}};
    SetPowerUP(kServeDirectly, true);
    Parvola_4& shop = shopOf(game);
    game.tap("StartBtn.png");
    EXPECT_FALSE(game.shows("StartBtn.png"));
    game.advance(5s);
    EXPECT_TRUE(shop.isShopOpen());
    game.advance(10s);
    EXPECT_TRUE(game.shows("5ServeCustomerDirectly.png"));
    SetPowerUP(kServeDirectly, false);
}

TEST(Upgrade, BackCoversThePauseButtonAndLeavesTheLevel) {
    Game game{{.shop = 4, .level = 2}};
    Parvola_4& shop = shopOf(game);
    const Sprite* back = game.find("MainscreenBackButton.png");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->position(), shop.pauseButtonPosition());
    game.tap(*back);
    game.advance(1.5s);
    EXPECT_TRUE(game.shows("DC_backgrund.png")) << "the way back leads to the hub";
}

}  // namespace
}  // namespace parvola
