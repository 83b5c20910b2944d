/*
 * Plays the real program through a desktop window, from an empty data folder into the first level,
 * then starts it once more on the same folder. Every position to click comes from a windowless
 * twin, so the two must stay on the same screen: each step clicks the program first, then taps the
 * twin and advances it past the change before the next lookup.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/widgets/button.h"
#include "hub/reward_coin_diamond.h"
#include "hub/shop_selection.h"
#include "levelflow/level_screen.h"
#include "support/game.h"
#include "support/process.h"
#include "support/real_window.h"

namespace parvola {
namespace {

template <class Screen>
Screen& screenOf(Node& root) {
    Screen* found = nullptr;
    // The visitor returns nothing, so it cannot end the walk; the check on found keeps the first
    // match.
    root.walk([&found](Node& node) {
        if (!found) found = dynamic_cast<Screen*>(&node);
    });
    if (!found) throw std::logic_error("the screen is not there");
    return *found;
}

Vec2 middleOf(const Node& node) { return node.toWindow()(node.center()); }

// A twin of the game, without a window, goes the same way and tells where each button shows.
TEST(Road, FromAFreshInstallThroughTheHubIntoTheFirstLevelAndItsToolsStaySpent) {
    RealWindow desktop;
    const TempFolder data;
    Game twin;
    Process program = desktop.start(data.path());
    ASSERT_TRUE(program.waitForOutput("Orbelin : MainScreen")) << program.output();

    ASSERT_TRUE(desktop.click(program, middleOf(*twin.find("MS_Play.png")), "ParvolaSelectionScreen"));
    twin.advance(2s);
    twin.tap("MS_Play.png");
    twin.advance(4s);

    ASSERT_TRUE(desktop.click(program, middleOf(screenOf<ParvolaSelectionScreen>(twin.scene()).shopButton(4)),
                              "RewardCoinDiamond"));
    twin.tap(screenOf<ParvolaSelectionScreen>(twin.scene()).shopButton(4));
    twin.advance(3s);

    ASSERT_TRUE(desktop.click(program, middleOf(screenOf<LevelScreen>(twin.scene()).levelButton(1)), "PowerUp"));
    twin.tap(screenOf<LevelScreen>(twin.scene()).levelButton(1));
    twin.advance(3s);

    ASSERT_TRUE(desktop.click(program, middleOf(*twin.find("PU_USEBIG.png")), "WellCome"));
    twin.tap("PU_USEBIG.png");
    twin.advance(3s);

    ASSERT_TRUE(desktop.click(program, middleOf(*twin.find("PU_PlayButton.png")), "Parvola_4")) << program.output();
    program.signal(SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0);

    // The save is read only after this second run has ended, so a restart that handed the spent
    // tools back would show in the value too.
    Process again = desktop.start(data.path());
    ASSERT_TRUE(again.waitForOutput("Orbelin : MainScreen"));
    again.signal(SIGTERM);
    EXPECT_EQ(again.waitForExit(), 0);
    EXPECT_EQ(runSql(data / "save.db", "SELECT value FROM kv WHERE key = 'GameTools'"), "90\n");
}

}  // namespace
}  // namespace parvola
