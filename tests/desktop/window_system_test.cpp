#include <gmock/gmock.h>

#include <csignal>

#include "support/real_window.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr auto kTitleShown = "Orbelin : MainScreen";

TEST(Window, NamesTheGameAndShowsItsIcon) {
    RealWindow screen;
    const TempFolder data;
    Process program = screen.start(data.path());
    ASSERT_TRUE(program.waitForOutput(kTitleShown)) << program.output();
    Process look{
        {"xprop", "-id", screen.gameWindow(), "-f", "_NET_WM_ICON", "32c", "WM_CLASS", "WM_NAME", "_NET_WM_ICON"},
        {screen.display()}};
    look.waitForExit();
    EXPECT_THAT(look.output(), HasSubstr("WM_CLASS(STRING) = \"parvola\", \"parvola\""));
    EXPECT_THAT(look.output(), HasSubstr("WM_NAME(STRING) = \"Parvola\""));
    EXPECT_THAT(look.output(), HasSubstr("_NET_WM_ICON(CARDINAL) = 256, 256, "));
}

// F11 covers the whole screen and draws on all of its pixels, whether a window manager does it or the game must.
TEST(Window, FullScreenDrawsAtTheScreensTrueSize) {
    for (const std::string manager : {"", "openbox"}) {
        RealWindow screen{manager};
        const TempFolder data;
        Process program = screen.start(data.path());
        ASSERT_TRUE(program.waitForOutput(kTitleShown)) << program.output();
        const std::string window = screen.gameWindow();
        screen.xdotool({"windowfocus", "--sync", window, "key", "F11"});
        ASSERT_TRUE(program.waitForOutput("drawing on 1600 x 900 pixels")) << manager << program.output();
        EXPECT_TRUE(program.waitUntil([&] {
            return screen.xdotool({"getwindowgeometry", window}).find("Geometry: 1600x900") != std::string::npos;
        })) << manager;

        // The title's sky at the top corners, and its ground at the bottom: no bar and nothing cut off.
        program.waitUntil([&] { return screen.screen().at(1599, 899) != kBlack; });
        const Image shown = screen.screen();
        for (const auto& [x, y] : {std::pair{1, 1}, {1598, 1}, {1, 898}, {1598, 898}}) {
            EXPECT_NE(shown.at(x, y), kBlack) << manager << " at " << x << ", " << y;
        }

        screen.xdotool({"key", "F11"});
        EXPECT_TRUE(program.waitForOutput("drawing on 1280 x 720 pixels")) << manager << program.output();
    }
}

TEST(Window, ASignalEndsTheGameWithItsSaveWrittenWhileAMessageShows) {
    RealWindow screen;
    const TempFolder data;
    data.write("save.db", std::string(5000, 'x'));
    Process program = screen.start(data.path());
    ASSERT_TRUE(program.waitForOutput(kTitleShown)) << program.output();
    EXPECT_THAT(program.output(), HasSubstr("warning: Damaged save"));
    program.signal(SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0) << program.output();
    EXPECT_EQ(runSql(data / "save.db", "SELECT value FROM kv WHERE key = 'GameCoin'"), "1000\n");
}

// Started from a desktop's menu, the game has no terminal: an error that ends the start shows in a window too.
TEST(Window, AnErrorThatEndsTheStartShowsInABox) {
    RealWindow screen;
    const TempFolder folder;
    fs::copy(buildFolder() / "parvola", folder / "parvola");
    for (const int answer : {0, SIGTERM}) {
        Process program{{folder / "parvola", "--data-dir", folder.path()}, {screen.display()}};
        const std::string box = screen.gameWindow();
        EXPECT_THAT(program.output(), HasSubstr("resources is missing"));
        if (answer == 0) {
            screen.xdotool({"windowfocus", "--sync", box, "key", "Escape"});
        } else {
            program.signal(answer);
        }
        EXPECT_EQ(program.waitForExit(), 1) << program.output();
    }
}

}  // namespace
}  // namespace parvola
