#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cctype>
#include <csignal>
#include <sstream>
#include <tuple>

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
        EXPECT_THAT(program.output(), HasSubstr("install the game again"));
        if (answer == 0) {
            screen.xdotool({"windowfocus", "--sync", box, "key", "Escape"});
        } else {
            program.signal(answer);
        }
        EXPECT_EQ(program.waitForExit(), 1) << program.output();
    }
}

// A script that mistypes an option hears of it at once: no window waits for a click.
TEST(Window, AMistypedOptionEndsAtOnceWithoutAWindow) {
    RealWindow screen;
    Process program{{buildFolder() / "parvola", "--bogus"}, {screen.display()}};
    EXPECT_EQ(program.waitForExit(std::chrono::seconds{10}), 2);
    EXPECT_THAT(program.output(), testing::AllOf(HasSubstr("--bogus"), HasSubstr("see parvola --help")));
}

/// The numbers that follow `name` in what a tool printed.
std::vector<int> numbersAfter(const std::string& text, const std::string& name) {
    std::vector<int> numbers;
    const auto at = text.find(name);
    if (at == std::string::npos) return numbers;
    std::istringstream rest{text.substr(at + name.size(), text.find('\n', at) - at - name.size())};
    for (std::string word; rest >> word;) {
        if (std::isdigit(static_cast<unsigned char>(word.front()))) numbers.push_back(std::stoi(word));
    }
    return numbers;
}

// On a screen smaller than the window's first size, the window and its frame fit the screen, in the picture's shape.
TEST(Window, TheFirstWindowFitsASmallScreenFrameAndAll) {
    for (const auto& [manager, width, height] : {std::tuple{"", 1024, 600}, {"openbox", 1280, 720}}) {
        RealWindow screen{manager, fmt::format("{}x{}", width, height)};
        const TempFolder data;
        Process program = screen.start(data.path());
        ASSERT_TRUE(program.waitForOutput(kTitleShown)) << program.output();
        const std::string window = screen.gameWindow();
        Process look{{"xwininfo", "-id", window}, {screen.display()}};
        look.waitForExit();
        Process frame{{"xprop", "-id", window, "_NET_FRAME_EXTENTS"}, {screen.display()}};
        frame.waitForExit();
        const int left = numbersAfter(look.output(), "Absolute upper-left X:").at(0);
        const int top = numbersAfter(look.output(), "Absolute upper-left Y:").at(0);
        const int shownWidth = numbersAfter(look.output(), "Width:").at(0);
        const int shownHeight = numbersAfter(look.output(), "Height:").at(0);
        std::vector<int> extents = numbersAfter(frame.output(), "=");  // left, right, top, bottom
        extents.resize(4);

        EXPECT_NEAR(shownWidth * 9, shownHeight * 16, 16) << manager << ": " << shownWidth << " x " << shownHeight;
        EXPECT_GE(left - extents[0], 0) << manager;
        EXPECT_GE(top - extents[2], 0) << manager;
        EXPECT_LE(left + shownWidth + extents[1], width) << manager;
        EXPECT_LE(top + shownHeight + extents[3], height) << manager;
        EXPECT_GT(shownWidth, width * 9 / 10) << manager << ": as large as fits";
    }
}

}  // namespace
}  // namespace parvola
