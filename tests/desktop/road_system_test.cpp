#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/widgets/button.h"
#include "hub/reward_coin_diamond.h"
#include "hub/shop_selection.h"
#include "levelflow/level_screen.h"
#include "support/game.h"
#include "support/process.h"

namespace parvola {
namespace {

const std::string kProgram = buildFolder() / "parvola";

/// The program in a real window on its own X server, with its clicks.
class RealWindow {
public:
    RealWindow() : server_({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 2>/dev/null"}) {
        server_.waitForOutput("\n");
        display_ = "DISPLAY=:" + std::to_string(std::stoi(server_.output()));
    }
    ~RealWindow() {
        server_.signal(SIGTERM);
        server_.waitForExit();
    }

    Process start(const std::filesystem::path& data) {
        return Process{{kProgram, "--verbose", "--data-dir", data}, {display_}};
    }

    std::string xdotool(Process::Words words) {
        words.insert(words.begin(), "xdotool");
        Process tool{words, {display_}};
        tool.waitForExit();
        return tool.output().substr(0, tool.output().find_last_not_of('\n') + 1);
    }

    /// Clicks, again and again, where a point of the game's window shows, until the program says `until`.
    bool click(Process& program, Vec2 windowPoint, const std::string& until) {
        const std::string window = xdotool({"search", "--onlyvisible", "--name", "^Parvola$"});
        // The game's 1024 x 768 units, y up, are stretched over the 1280 x 720 pixels of the window.
        const int x = static_cast<int>(windowPoint.x * 1280 / kWindowSize.width);
        const int y = static_cast<int>((kWindowSize.height - windowPoint.y) * 720 / kWindowSize.height);
        return program.waitUntil([&] {
            if (program.output().find(until) != std::string::npos) return true;
            xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
            // A click a while, so that one meant for a screen does not land on the next.
            std::this_thread::sleep_for(400ms);
            return program.output().find(until) != std::string::npos;
        });
    }

private:
    Process server_;
    std::string display_;
};

template <class Screen>
Screen& screenOf(Node& root) {
    Screen* found = nullptr;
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

    Process again = desktop.start(data.path());
    ASSERT_TRUE(again.waitForOutput("Orbelin : MainScreen"));
    again.signal(SIGTERM);
    EXPECT_EQ(again.waitForExit(), 0);
    EXPECT_EQ(runSql(data / "save.db", "SELECT value FROM kv WHERE key = 'GameTools'"), "90\n");
}

}  // namespace
}  // namespace parvola
