#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "hub/shop_selection.h"
#include "levelflow/level_screen.h"
#include "state/globals.h"
#include "state/keys.h"
#include "support/hub_road.h"
#include "support/real_window.h"
#include "support/shop4_player.h"

// The real program is killed at random moments of play, again and again on one save. Each time the save must open
// as it was last written, whole. PARVOLA_KILLS sets how many kills, PARVOLA_KILL_SEED the seed that replays them.

namespace parvola {
namespace {

using namespace std::chrono_literals;
using Save = std::map<std::string, std::string>;

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

void addSpotsOf(const Game& game, std::vector<Vec2>& spots) {
    game.scene().walk([&spots](Node& node) {
        if (!dynamic_cast<Sprite*>(&node) || !node.isShown() || node.opacity() <= 0) return;
        const Vec2 at = node.toWindow()(node.center());
        if (Rect{{}, kWindowSize}.contains(at)) spots.push_back(at);
    });
}

struct Step {
    Vec2 at;
    std::string until;  ///< what the program logs once the click has worked
};

struct Road {
    std::vector<Step> steps;  ///< from the title into shop 4's first level
    std::vector<Vec2> spots;  ///< where the buttons and stations show on the screens along it
};

/// As a twin of the game without a window finds them.
Road roadOfATwin() {
    Road road;
    const auto middle = [](const Node& node) { return node.toWindow()(node.center()); };
    {
        Game twin;
        twin.advance(2s);
        addSpotsOf(twin, road.spots);
        road.steps.push_back({middle(*twin.find("MS_Play.png")), "ParvolaSelectionScreen"});
        twin.tap("MS_Play.png");
        twin.advance(4s);
        addSpotsOf(twin, road.spots);
        ParvolaSelectionScreen* selection = nullptr;
        twin.scene().walk([&selection](Node& node) {
            if (!selection) selection = dynamic_cast<ParvolaSelectionScreen*>(&node);
        });
        road.steps.push_back({middle(selection->shopButton(4)), "RewardCoinDiamond"});
        enterHub(twin, 1);
        addSpotsOf(twin, road.spots);
        road.steps.push_back({middle(childOf<LevelScreen>(twin)->levelButton(1)), "PowerUp"});
        twin.tap(childOf<LevelScreen>(twin)->levelButton(1));
        twin.advance(2.5s);
        addSpotsOf(twin, road.spots);
        road.steps.push_back({middle(*twin.find("PU_USEBIG.png")), "WellCome"});
        twin.tap("PU_USEBIG.png");
        twin.advance(3s);
        addSpotsOf(twin, road.spots);
        road.steps.push_back({middle(*twin.find("PU_PlayButton.png")), "Parvola_4"});
    }
    Game shop{{.shop = 4, .level = 3}};
    addSpotsOf(shop, road.spots);
    openTheShop(shop);
    addSpotsOf(shop, road.spots);
    return road;
}

/// Clicks a few times, a while apart, until the program logs `until`.
bool clickUntil(RealWindow& desktop, const Process& program, const std::string& window, const Step& step) {
    const auto [x, y] = RealWindow::pixelOf(step.at);
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (program.output().find(step.until) != std::string::npos) return true;
        desktop.xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
        std::this_thread::sleep_for(250ms);
    }
    return program.output().find(step.until) != std::string::npos;
}

Save read(const std::filesystem::path& database) {
    Save save;
    std::istringstream rows{runSql(database, "SELECT key, value FROM kv")};
    for (std::string row; std::getline(rows, row);) {
        const auto bar = row.find('|');
        save[row.substr(0, bar)] = row.substr(bar + 1);
    }
    return save;
}

int number(const Save& save, const std::string& key) {
    const auto found = save.find(key);
    return found == save.end() ? 0 : std::atoi(found->second.c_str());
}

/// The claims and wins that pay at once, each with the balances that its payment changes.
std::vector<std::pair<std::string, std::vector<std::string>>> paidFlags() {
    std::vector<std::pair<std::string, std::vector<std::string>>> flags;
    const std::vector<std::string> both{"GameCoin", "GameDiamond"};
    for (int shop = 1; shop <= kShopCount; ++shop) {
        for (int position = 0; position < 15; ++position)
            flags.emplace_back(keys::achievementClaimed(shop, position), both);
        for (int level = 1; level <= kLevelCount; ++level) {
            flags.emplace_back(keys::diamondGiven(shop, level), std::vector<std::string>{"GameDiamond"});
            flags.emplace_back(keys::videoUsed(shop, level), std::vector<std::string>{"GameCoin"});
        }
    }
    for (int slot = 0; slot < 3; ++slot)
        flags.emplace_back(keys::challengeClaimed(slot), std::vector<std::string>{"GameCoin"});
    return flags;
}

/// What is wrong with the save that a kill left, after the one before.
std::string faultsOf(const Save& before, const Save& after) {
    std::ostringstream said;
    for (const char* balance : {"GameCoin", "GameDiamond", "GameTools"}) {
        if (number(after, balance) < 0) said << balance << " is " << number(after, balance) << "; ";
    }
    for (const auto& [flag, balances] : paidFlags()) {
        if (number(before, flag) != 0 || number(after, flag) == 0) continue;
        if (std::ranges::none_of(balances,
                                 [&](const auto& key) { return number(before, key) != number(after, key); })) {
            said << flag << " was set without its payment; ";
        }
    }
    return said.str();
}

TEST(Kill, AtAnyMomentOfPlayLeavesASaveThatOpensWithNothingHalfDone) {
    const int kills = fromEnvironment("PARVOLA_KILLS", 5);
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("PARVOLA_KILL_SEED", 1));
    std::mt19937 random{seed};
    const Road road = roadOfATwin();
    const std::vector<Vec2>& spots = road.spots;
    RealWindow desktop;
    const TempFolder data;
    Save before;
    int inALevel = 0;

    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of seed " << seed << "; replay: PARVOLA_KILLS=" << kill
                                        << " PARVOLA_KILL_SEED=" << seed);
        Process program = desktop.start(data.path());
        ASSERT_TRUE(program.waitForOutput("first frame shown")) << program.output();
        EXPECT_THAT(program.output(), testing::Not(testing::HasSubstr("damaged"))) << program.output();
        const std::string window = desktop.gameWindow();
        // Most times some way along the road first, so that kills also land in the hub and in a level.
        const auto depth = std::uniform_int_distribution<std::size_t>{0, road.steps.size()}(random);
        for (std::size_t step = 0; step < depth && clickUntil(desktop, program, window, road.steps.at(step)); ++step) {
        }

        // A stream of clicks and back keys, most of them on what the road shows, cut off by the kill.
        Process::Words inputs{"mousemove", "--window", window, "0", "0", "sleep", "0.3"};
        for (int input = 0; input < 60; ++input) {
            if (std::uniform_int_distribution{0, 19}(random) == 0) {
                inputs.insert(inputs.end(), {"key", "--window", window, "Escape"});
            } else {
                const bool onSpot = std::uniform_int_distribution{0, 9}(random) < 8;
                const Vec2 at = onSpot
                                    ? spots.at(std::uniform_int_distribution<std::size_t>{0, spots.size() - 1}(random))
                                    : Vec2{std::uniform_real_distribution{0.0f, kWindowSize.width}(random),
                                           std::uniform_real_distribution{0.0f, kWindowSize.height}(random)};
                const auto [x, y] = RealWindow::pixelOf(at);
                inputs.insert(inputs.end(),
                              {"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
            }
            inputs.insert(inputs.end(),
                          {"sleep", std::to_string(std::uniform_int_distribution{5, 40}(random) / 100.0)});
        }
        inputs.insert(inputs.begin(), "xdotool");
        const Process clicks{inputs, {desktop.display()}};
        std::this_thread::sleep_for(std::chrono::milliseconds{std::uniform_int_distribution{200, 6000}(random)});
        program.signal(SIGKILL);
        if (program.output().find("Parvola_4") != std::string::npos) ++inALevel;
        // The back key on the title may have quit the game before.
        ASSERT_THAT(program.waitForExit(), testing::AnyOf(-SIGKILL, 0)) << program.output();

        ASSERT_EQ(runSql(data / "save.db", "PRAGMA integrity_check"), "ok\n");
        const Save after = read(data / "save.db");
        EXPECT_EQ(faultsOf(before, after), "");
        before = after;
    }
    Process last = desktop.start(data.path());
    EXPECT_TRUE(last.waitForOutput("Orbelin : MainScreen")) << last.output();
    RecordProperty("killsInALevel", inALevel);
    RecordProperty("reached", runSql(data / "save.db",
                                     "SELECT group_concat(key || '=' || value, ' ') FROM kv WHERE key "
                                     "IN ('GameCoin', 'GameDiamond', 'GameTools', 'SHOP_4_CURRENTLEVEL')"));
}

}  // namespace
}  // namespace parvola
