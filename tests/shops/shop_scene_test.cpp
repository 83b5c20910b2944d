#include "shops/shop_scene.h"

#include "engine/scene/listeners.h"
#include "state/globals.h"
#include "state/shop_config.h"
#include "support/shop_player.h"

namespace parvola {
namespace {

constexpr int kPauseTag = 2626;

TEST(ShopFrame, RunsAWalkthroughOnlyOnALevelThatNeitherTheSeedNorTheSkipSetMarksDone) {
    struct Case {
        int shop;
        int level;
        bool runs;
    };
    // Shop 4's level 21 is in its skip set, level 2 is marked done by the seed, and level 11 has nothing to teach,
    // so its walkthrough ends as it starts. Shop 1 skips level 4 and teaches level 6.
    for (const Case& level : {Case{4, 21, false},
                              {4, 2, false},
                              {4, 11, false},
                              {4, 3, true},
                              {1, 4, false},
                              {1, 6, true},
                              {2, 5, false},
                              {3, 3, false}}) {
        Game game{{.shop = level.shop, .level = level.level}};
        auto& shop = shopOf<ShopScene>(game);
        const int seconds = shop.topPanel().seconds();
        openTheShop(game);
        game.advance(2s);
        const std::string which = "shop " + std::to_string(level.shop) + ", level " + std::to_string(level.level);
        EXPECT_EQ(globals.isWalkThrough, level.runs) << which;
        EXPECT_EQ(ShopConfig(level.shop).IsWalkThroughCompletedAtLevel(level.level), !level.runs) << which;
        EXPECT_EQ(shop.topPanel().seconds() == seconds, level.runs) << which << ": the clock waits for the first serve";
    }
}

TEST(ShopFrame, AWalkthroughLeftUnfinishedDoesNotFollowIntoTheNextLevel) {
    Game game{{.shop = 4, .level = 2}};
    auto& shop = shopOf<ShopScene>(game);
    // As a walkthrough level left through the pause menu before its first serve leaves it.
    globals.isWalkThrough = true;
    const int seconds = shop.topPanel().seconds();
    openTheShop(game);
    game.advance(2s);
    EXPECT_FALSE(globals.isWalkThrough);
    EXPECT_EQ(shop.hintedNode(), nullptr);
    EXPECT_NE(shop.topPanel().seconds(), seconds);
}

TEST(ShopFrame, TheBackKeyNeverLeavesNorPausesALevel) {
    Game game{{.shop = 4, .level = 2}};
    auto& shop = shopOf<ShopScene>(game);
    openTheShop(game);
    game.advance(1s);
    const int seconds = shop.topPanel().seconds();
    game.key(kBackKey);
    game.advance(2s);
    EXPECT_EQ(&shopOf<ShopScene>(game), &shop);
    EXPECT_EQ(shop.childWithTag(kPauseTag), nullptr);
    EXPECT_NE(shop.topPanel().seconds(), seconds);
}

TEST(ShopFrame, APauseTapWhileTheButtonStillPulsesIsNotTaken) {
    Game game{{.shop = 4, .level = 2}};
    auto& shop = shopOf<ShopScene>(game);
    openTheShop(game);
    game.tap("FS_Pause.png");
    ASSERT_NE(shop.childWithTag(kPauseTag), nullptr);
    game.tap("PauseBtn_4.png");
    game.advance(1.1s);
    ASSERT_EQ(shop.childWithTag(kPauseTag), nullptr);
    // The pulse stood still with the level, and ends only now.
    game.tap("FS_Pause.png");
    EXPECT_EQ(shop.childWithTag(kPauseTag), nullptr);
    game.advance(500ms);
    game.tap("FS_Pause.png");
    EXPECT_NE(shop.childWithTag(kPauseTag), nullptr);
}

}  // namespace
}  // namespace parvola
