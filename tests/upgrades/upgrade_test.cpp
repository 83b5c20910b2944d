/*
 * Checks the upgrade overlay that lies over shop 4 before a level starts: the item icons, the
 * start button and the back button. The icons carry their state in opacity, position and child
 * sprites, so the tests read those instead of asking for a state.
 */
#include "upgrades/upgrade.h"

#include "engine/services/store.h"
#include "kit/routes.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/shop4_player.h"
#include "upgrades/overlay_access.h"

namespace parvola {
namespace {

TEST(Upgrade, ShowsForEachFamilyWhetherItsNextItemIsNewLockedOrForSale) {
    Game game{{.shop = 4, .level = 3}};
    Parvola_4& shop = shop4Of(game);
    game.advance(kFrame);
    const Sprite& machines = iconOf(shop, 27);
    EXPECT_TRUE(machines.children().front()->isVisible()) << "the machine is new on level 3: its rays turn";
    EXPECT_EQ(machines.tag(), 27);
    EXPECT_EQ(store().getInt(keys::Upgrade{4, 27}.owned()), 1);
    // 254 marks an item still locked by level and 253 one for sale. A family with nothing left to
    // offer has its icon moved to (100000, 100000).
    EXPECT_EQ(iconOf(shop, 0).opacity(), 254) << "the jug comes on level 11";
    EXPECT_EQ(iconOf(shop, 4).opacity(), 253) << "a second flavour is for sale";
    EXPECT_EQ(iconOf(shop, 10).position(), (Vec2{100000, 100000})) << "the one cone source is owned";
    EXPECT_FALSE(game.shows("Timer_Score_Bg.png")) << "no boosts in stock";
}

TEST(Upgrade, StartOpensTheShopAndBringsTheServeEveryoneButtonLater) {
    Game game{{.shop = 4, .level = 2}};
    // The serve-everyone button depends on this power-up, so it is switched on before Start and
    // off again at the end.
    SetPowerUP(kServeDirectly, true);
    Parvola_4& shop = shop4Of(game);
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
    Parvola_4& shop = shop4Of(game);
    game.advance(kFrame);
    const Sprite* back = game.find("MainscreenBackButton.png");
    ASSERT_NE(back, nullptr);
    // The small tolerance absorbs float rounding between the two positions.
    EXPECT_NEAR(back->position().x, shop.pauseButtonPosition().x, 0.01f);
    EXPECT_NEAR(back->position().y, shop.pauseButtonPosition().y, 0.01f);
    game.tap(*back);
    game.advance(1.5s);
    EXPECT_TRUE(game.shows("DC_backgrund.png")) << "the way back leads to the hub";
}

}  // namespace
}  // namespace parvola
