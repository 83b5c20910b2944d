/*
 * Runs the bridge calls against the desktop host, with time moved by advance() instead of a clock.
 */
#include "desktop/desktop_host.h"

#include "bridge/demo_class.h"
#include "bridge/host_state.h"
#include "support/stage.h"

namespace parvola {
namespace {

struct OnTheDesktop : testing::Test {
    Stage stage;
    DesktopHost desktop;

    // The stage is a member, so it is already built when this host is set.
    OnTheDesktop() { setHost(desktop); }
};

TEST_F(OnTheDesktop, AVideoIsGrantedOnceAfterHalfASecond) {
    demoClass::showVideoAd("Item1");
    desktop.advance(499ms);
    EXPECT_FALSE(demoClass::checkInApp("Item1"));
    // 499 ms and 1 ms make exactly the half second.
    desktop.advance(1ms);
    EXPECT_TRUE(demoClass::checkInApp("Item1"));
    // Cleared so that a second grant would show.
    store().setBool("Item1", false);
    desktop.advance(1s);
    EXPECT_FALSE(demoClass::checkInApp("Item1"));
}

TEST_F(OnTheDesktop, SignInIsLocalAndALeaderboardShowsItsBestScore) {
    demoClass::signIn();
    EXPECT_TRUE(hostState.isSignIn);
    demoClass::submitScore(17, "one");
    demoClass::submitScore(3, "one");
    demoClass::submitScore(40, "other");
    demoClass::showLeaderboard("one");
    // 17 beats the later 3, and 40 belongs to another board.
    EXPECT_THAT(stage.platform.messages, testing::ElementsAre(testing::EndsWith(" 17")));
    demoClass::signOut();
    EXPECT_FALSE(hostState.isSignIn);
}

}  // namespace
}  // namespace parvola
