#include <fmt/core.h>

#include "kit/routes.h"
#include "levelflow/success_popup.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/level_result.h"
#include "state/shop_tables.h"
#include "support/shop3_player.h"

namespace parvola {
namespace {

/// Every item that is sold comes to the player on the level where it is offered.
void ownEachItemFromItsLevel() {
    for (const ItemRow& row : shopTable(3).items) {
        if (row.unlockLevel > kLevelCount) Parvola_3_Config.SetUnlockedItemLevel(row.item, row.level);
    }
}

class Shop3Walkthrough : public testing::TestWithParam<int> {};

TEST_P(Shop3Walkthrough, IsPlayedByTouchesAndTheLevelWon) {
    const int level = GetParam();
    Game game{{.shop = 3, .level = level}};
    Parvola_3& shop = shop3Of(game);
    openTheShop(game);
    ASSERT_TRUE(globals.isWalkThrough);
    Shop3Player player{game, shop};
    for (int step = 0; step < 600 && globals.isWalkThrough; ++step) {
        player.act();
        game.advance(150ms);
    }
    EXPECT_FALSE(globals.isWalkThrough) << "the walkthrough of level " << level << " ends at its first serve";
    EXPECT_TRUE(Parvola_3_Config.IsWalkThroughCompletedAtLevel(level));
    EXPECT_TRUE(player.playLevel());
}

INSTANTIATE_TEST_SUITE_P(Shop3, Shop3Walkthrough, testing::Values(1, 2, 4, 7, 9, 11));

class Shop3EveryLevel : public testing::TestWithParam<int> {};

TEST_P(Shop3EveryLevel, IsWonByTouchesWithEachItemOwnedFromItsLevel) {
    const int level = GetParam();
    std::string tries;
    for (std::uint32_t attempt = 0; attempt < 3; ++attempt) {
        Game game{{.seed = static_cast<std::uint32_t>(level) + 100 * attempt, .shop = 3, .level = level}};
        ownEachItemFromItsLevel();
        globals.whichLevel = level;
        goTo(Route::Shop);
        game.advance(kFrame);
        Parvola_3& shop = shop3Of(game);
        Shop3Player player{game, shop};
        if (player.playLevel()) return;
        tries += fmt::format(" [coins {} of {}, stars {}, served {} of {}, lost {}]", getCurLevel_GetCoin(),
                             globals.LevelCoinTarget, getCurLevel_GetStar(), shop.topPanel().servedCount(),
                             shop.topPanel().customerTarget(), globals.IsCustomerLost);
    }
    ADD_FAILURE() << "level " << level << " was lost three times:" << tries;
}

INSTANTIATE_TEST_SUITE_P(Shop3, Shop3EveryLevel, testing::Range(1, kLevelCount + 1));

}  // namespace
}  // namespace parvola
