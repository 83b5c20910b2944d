/*
 * Enters the hub with a given reach and checks the level grid it shows: the page it opens on,
 * locked levels, stars, arrows and the step to a chosen level. Presses do not act at once, so the
 * tests tap, advance the clock and then look at the globals or at the scene's new child. The
 * grid's page and the win flag are read right after entering.
 */
#include "levelflow/level_screen.h"

#include "kit/routes.h"
#include "state/globals.h"
#include "support/hub_road.h"
#include "upgrades/power_up.h"

namespace parvola {
namespace {

constexpr int kInactive = 150;

// The star of a slot is the button's child with tag 100 + slot, and it must be a Sprite. Lit stars
// have a picture per slot, so slot 3 is lit when it shows "LS_Star_3.png".
bool showsLitStar(const LevelScreen& grid, int level, int slot) {
    const auto* star = dynamic_cast<const Sprite*>(grid.levelButton(level).childWithTag(100 + slot));
    return star->picture().name == "LS_Star_" + std::to_string(slot) + ".png";
}

TEST(LevelGrid, OpensOnThePageOfTheReachWithTheLevelsAboveItLocked) {
    struct Case {
        int reach;
        int page;
        bool leftActive;
        bool rightActive;
    };
    for (const auto& [reach, page, leftActive, rightActive] :
         {Case{1, 1, false, true}, Case{10, 1, false, true}, Case{11, 2, true, true}, Case{40, 4, true, false},
          Case{41, 4, true, false}}) {
        Game game;
        enterHub(game, reach);
        const LevelScreen& grid = *childOf<LevelScreen>(game);
        EXPECT_EQ(grid.page(), page) << "reach " << reach;
        EXPECT_EQ(grid.leftArrow().opacity() != kInactive, leftActive) << "reach " << reach;
        EXPECT_EQ(grid.rightArrow().opacity() != kInactive, rightActive) << "reach " << reach;
        // The reach can be one past the last level, as 41 is here, so it is limited before it
        // serves as a button number. On the last level there is no following button to ask.
        const int open = std::min(reach, kLevelCount);
        EXPECT_TRUE(grid.levelButton(open).isEnabled());
        if (open < kLevelCount) {
            EXPECT_FALSE(grid.levelButton(open + 1).isEnabled());
        }
        // The first level of the page: page 2 gives 10 * 2 - 9 = 11. Its place in the window shows
        // that the grid really stands on that page and not just reports it.
        const Vec2 shown = grid.levelButton(10 * page - 9).windowPosition();
        EXPECT_GT(shown.x, 0) << "reach " << reach;
        EXPECT_LT(shown.x, 1024) << "reach " << reach;
    }
}

TEST(LevelGrid, ShowsTheBestStarsAndALevelsDiamondMarkLeadsToTheLevel) {
    Game game;
    enterHub(game, 4, {3, 1, 0});
    const LevelScreen& grid = *childOf<LevelScreen>(game);
    EXPECT_TRUE(showsLitStar(grid, 1, 3));
    EXPECT_TRUE(showsLitStar(grid, 2, 1));
    EXPECT_FALSE(showsLitStar(grid, 2, 2));
    EXPECT_FALSE(showsLitStar(grid, 3, 1));
    EXPECT_TRUE(grid.diamondMark(2).isEnabled());
    EXPECT_FALSE(grid.diamondMark(3).isEnabled());

    game.tap(grid.diamondMark(2));
    game.advance(600ms);
    EXPECT_EQ(globals.whichLevel, 2);
    EXPECT_NE(childOf<PowerUp>(game), nullptr);
}

TEST(LevelGrid, ArrowsTurnPagesOnceInHalfASecondAndNotBeyondTheEnds) {
    Game game;
    enterHub(game, 11);
    LevelScreen& grid = *childOf<LevelScreen>(game);
    // Reach 11 opens page 2. Two taps without time between them turn one page, to 3 and not to 4.
    game.tap(grid.rightArrow());
    game.tap(grid.rightArrow());
    EXPECT_EQ(grid.page(), 3);
    game.advance(600ms);
    game.tap(grid.rightArrow());
    EXPECT_EQ(grid.page(), 4);
    game.advance(600ms);
    game.tap(grid.rightArrow());
    EXPECT_EQ(grid.page(), 4);
    game.advance(400ms);
    // Level 31 is the first on page 4. The wide layout draws the grid at 0.8 around x = 512, which
    // moves 172 to 512 - 340 * 0.8 = 240.
    EXPECT_NEAR(grid.levelButton(31).windowPosition().x, globals.isIphone5 ? 512 + (172 - 512) * 0.8f : 172, 1);
}

TEST(LevelGrid, ASecondPressBeforeTheStepChangesTheLevel) {
    Game game;
    enterHub(game, 5);
    const LevelScreen& grid = *childOf<LevelScreen>(game);
    game.tap(grid.levelButton(2));
    game.advance(200ms);
    game.tap(grid.levelButton(5));
    // 550 ms after the first press the step is taken, with the level of the second one.
    game.advance(350ms);
    EXPECT_EQ(globals.whichLevel, 5);
    EXPECT_NE(childOf<PowerUp>(game), nullptr);
    game.advance(500ms);
    EXPECT_NE(childOf<PowerUp>(game), nullptr) << "the hub steps once";
}

TEST(LevelGrid, AfterAWinPopsTheLevelsBestStarsOnce) {
    Game game;
    globals.isSuccessCall = true;
    globals.whichLevel = 2;
    enterHub(game, 3, {1, 3});
    EXPECT_FALSE(globals.isSuccessCall);
    // Level 2 has three stars on record, and the sound is played once for each.
    const auto effects = std::ranges::count(game.speaker.effects, "3 star add on number_level screen.mp3");
    EXPECT_EQ(effects, 3);
}

TEST(LevelGrid, TheBackKeyLeavesForTheShopSelection) {
    Game game;
    setRoute(Route::ShopSelection, [] { return sceneOf<Sprite>("Splash.png"); });
    enterHub(game, 1);
    game.key(kBackKey);
    game.advance(1.1s);
    EXPECT_TRUE(game.shows("Splash.png"));
    // The route is set through a free function and not through `game`, so it is taken back here
    // lest a later test follow it.
    setRoute(Route::ShopSelection, nullptr);
}

}  // namespace
}  // namespace parvola
