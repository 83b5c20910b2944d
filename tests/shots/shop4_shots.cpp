#include "engine/services/store.h"
#include "kit/routes.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/shop_tables.h"
#include "support/shop4_player.h"

namespace parvola {
namespace {

/// Plays the walkthrough and takes a shot of each of its steps once the panel has come down.
void shootEachStep(int level, const std::string& name) {
    Game game{{.draws = true, .shop = 4, .level = level}};
    Parvola_4& shop = shop4Of(game);
    openTheShop(game);
    Shop4Player{game, shop}.shootWalkthroughSteps(name);
}

}  // namespace

TEST(Shots, shop4_walkthroughs) {
    shootEachStep(1, "shop4_level1");
    shootEachStep(3, "shop4_level3");
}

TEST(Shots, shop4_upgrade_overlay_with_boosts) {
    Game game{{.draws = true, .shop = 4, .level = 2}};
    store().setInt(keys::kMusicBoosts, 3);
    store().setInt(keys::kTimeBoosts, 2);
    goTo(Route::Shop);
    game.advance(1s);
    game.screenshot("shop4_upgrade_overlay_with_boosts");
}

TEST(Shots, shop4_in_play) {
    Game game{{.draws = true, .shop = 4, .level = 30}};
    for (const ItemRow& row : shopTable(4).items) Parvola_4_Config.SetUnlockedItemLevel(row.item, 0);
    goTo(Route::Shop);
    game.advance(kFrame);
    Parvola_4& shop = shop4Of(game);
    game.screenshot("shop4_upgrade_overlay");
    openTheShop(game);
    Shop4Player player{game, shop};
    // A busy moment: three customers at the counter, and the machine at work.
    for (int moment = 0;
         moment < 2000 && (moment <= 200 || customersWaiting(shop) < 3 || !shop.place(0).blender->isBusy()); ++moment) {
        player.act();
        game.advance(150ms);
    }
    game.screenshot("shop4_in_play");
    game.tap("FS_Pause.png");
    game.advance(1s);
    game.screenshot("shop4_pause");
}

TEST(Shots, shop4_results) { shootTheResults(4); }

}  // namespace parvola
