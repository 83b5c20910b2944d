/*
 * Opens the level intro through the hub and checks the figures it shows and the moments at which
 * its buttons answer. The helper sets the level before it enters the hub, and the tests then move
 * the clock to just before or after a lock ends.
 */
#include "levelflow/wellcome.h"

#include <fmt/core.h>

#include "engine/services/store.h"
#include "levelflow/level_goals.h"
#include "state/balances.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"

namespace parvola {
namespace {

/// The intro of a level of shop 4, opened at once as the picker's START GAME opens it.
WellCome& introAt(Game& game, int level) {
    globals.whichLevel = level;
    store().setBool(keys::rateUsOffered(3, kLevelCount), true);  // so that no prompt stands in the way
    enterHub(game, kLevelCount);
    hubOf(game).Display();
    hubOf(game).Display();
    game.advance(kFrame);
    return *childOf<WellCome>(game);
}

TEST(WellCome, ShowsTheLevelsFiguresAndGoalFromTheShopsConfiguration) {
    for (const int level : {1, 2, 5}) {
        Game game;
        const WellCome& intro = introAt(game, level);
        game.advance(1.5s);
        EXPECT_TRUE(game.showsText(fmt::format("Level {}", level)));
        EXPECT_EQ(globals.LevelCoinTarget, 4 * globals.LevelTotalCustomer);
        EXPECT_TRUE(game.showsText(fmt::format("{}", globals.LevelTotalCustomer)));
        // Both parts are padded to two digits, so 1 minute 5 seconds would read 01:05.
        EXPECT_TRUE(game.showsText(fmt::format("{:02}:{:02}", globals.LevelMinute, globals.LevelSecond)));
        EXPECT_EQ(intro.goalLabel().text(), levelGoal(4, level).text);
    }
}

TEST(WellCome, IgnoresTouchesWhileItOpensAndAfterPlay) {
    Game game;
    // Emptying the balance first makes it exactly 30. One accepted Play takes 10 and leaves 20, so
    // a second payment would show as 10.
    DECTools(getTools());
    INCTools(30);
    const WellCome& intro = introAt(game, 3);
    game.advance(400ms);
    game.tap(intro.playButton());
    EXPECT_EQ(getTools(), 30) << "the dimmer is still fading in";
    game.advance(1s);
    game.tap(intro.playButton());
    game.advance(300ms);
    game.tap(intro.playButton());
    game.tap(intro.closeButton());
    EXPECT_EQ(getTools(), 20);
    // The close was tapped right after Play, so an intro still present here shows that the tap had
    // no effect.
    game.advance(1.6s);
    EXPECT_NE(childOf<WellCome>(game), nullptr) << "Play is not undone by a close";
}

}  // namespace
}  // namespace parvola
