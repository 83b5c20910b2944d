#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "engine/scene/input.h"
#include "engine/services/store.h"
#include "hub/shop_selection.h"
#include "levelflow/level_screen.h"
#include "meta/achievement_popup.h"
#include "meta/achievement_table.h"
#include "state/globals.h"
#include "state/keys.h"
#include "state/shop_config.h"
#include "state/shop_tables.h"
#include "support/hub_road.h"
#include "support/nodes.h"
#include "support/real_window.h"
#include "support/shop4_player.h"
#include "upgrades/overlay_access.h"
#include "upgrades/upgrade_popup.h"

// The real program is killed at random moments, again and again on one save: in a level, around a purchase in the
// upgrade overlay and around an achievement's claim, one test for each. Each time the save must open as it was last
// written, whole, with no purchase or claim half done: no flag without its payment, and no payment without its flag.
// Around a purchase or a claim, a share of the kills falls within the frame that saves the click: some as the save is
// being written, some a few milliseconds after the click was sent. The way there goes by what the program logs, not by
// waits. PARVOLA_KILLS sets how many kills each test aims, PARVOLA_KILL_SEED the seed that replays them.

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
    std::string until;  ///< what the program logs once more when the click has worked
    Seconds settle;     ///< from then until what it opened takes clicks
};

/// What a kill aims at: a level in play, a purchase in the upgrade overlay, or an achievement's claim.
enum class Aim { Play, Purchase, Claim };

constexpr int kShop = 4;
constexpr int kItemForSale = 4;  // a second flavour, for sale from level 5
/// The list's second line from the top, in view once the list has scrolled up as it opens.
int claimPosition() { return static_cast<int>(achievementRows(kShop).size()) - 2; }

/// The save made ready for the aim, before the program starts on it.
void prepare(const std::filesystem::path& database, Aim aim, int level) {
    std::string sql;
    const auto set = [&sql](const std::string& key, int value) {
        sql += fmt::format("INSERT OR REPLACE INTO kv VALUES ('{}', {});", key, value);
    };
    set(keys::currentLevel(kShop), level);
    set(keys::kTools, 100);  // a level takes ten
    if (aim == Aim::Purchase) {
        set(keys::kCoins, 50000);
        set(keys::Upgrade{kShop, kItemForSale}.owned(), 0);
        set(keys::Upgrade{kShop, kItemForSale}.bought(), 0);
        const auto& items = shopTable(kShop).items;
        set(keys::unlockLevel(kShop, kItemForSale),
            std::ranges::find(items, kItemForSale, &ItemRow::item)->unlockLevel);
    }
    if (aim == Aim::Claim) {
        const auto rows = achievementRows(kShop);
        const auto row = rows.size() - 1 - static_cast<std::size_t>(claimPosition());
        set(keys::achievementCount(kShop, static_cast<int>(row)), rows[row].target);
        set(keys::achievementClaimed(kShop, claimPosition()), 0);
    }
    runSql(database, sql);
}

/// The way through the real program to what the aim is at, as a twin of the game on a copy of the same save finds
/// it: the clicks on the way, the spots to click at random once there, and the click that buys or claims.
struct Plan {
    std::vector<Step> road;
    std::vector<Vec2> spots;
    std::optional<Vec2> decisive;
};

Vec2 middle(const Node& node) { return node.toWindow()(node.center()); }

/// Ends where the twin finds no way on, as the program would have.
Plan planOf(Aim aim, const std::filesystem::path& data, int level) {
    const TempFolder copy;
    std::filesystem::copy(data, copy.path(), std::filesystem::copy_options::recursive);
    Game twin{{.time = std::chrono::system_clock::now(), .dataFolder = copy.path()}};
    Plan plan;
    const auto go = [&](const Node* button, const std::string& until, Seconds settle) {
        if (!button) return false;
        plan.road.push_back({middle(*button), until, settle});
        twin.tap(*button);
        twin.advance(settle);
        return true;
    };
    twin.advance(2s);
    if (!go(twin.find("MS_Play.png"), "ParvolaSelectionScreen", 4s)) return plan;
    auto* selection = firstIn<ParvolaSelectionScreen>(twin.scene());
    if (!go(selection ? &selection->shopButton(kShop) : nullptr, "RewardCoinDiamond", 2.5s)) return plan;
    if (aim == Aim::Claim) {
        if (!go(twin.find("AchivementBtn.png"), "pellumar : AchievementPopup", 2.5s)) return plan;
        if (const auto* list = firstIn<AchievementPopup>(twin.scene())) {
            plan.decisive = middle(list->claimButton(claimPosition()));
        }
        return plan;
    }
    auto* levels = firstIn<LevelScreen>(twin.scene());
    if (!go(levels ? &levels->levelButton(level) : nullptr, "PowerUp", 2.5s) ||
        !go(twin.find("PU_USEBIG.png"), "WellCome", 3s) || !go(twin.find("PU_PlayButton.png"), "Parvola_4", 5s)) {
        return plan;
    }
    auto* shop = firstIn<Parvola_4>(twin.scene());
    if (!shop) return plan;
    if (aim == Aim::Purchase) {
        if (!firstIn<Upgrade>(*shop)) return plan;  // the overlay shows only while something is for sale
        if (!go(&iconOf(*shop, kItemForSale), "Tovaline : UpgradePopup", 1.5s)) return plan;
        auto* popup = popupOf<UpgradePopup>(*shop);
        if (popup) {
            if (const Label* buy = labelWith(*popup, "BUY")) plan.decisive = middle(*buy);
        }
        return plan;
    }
    addSpotsOf(twin, plan.spots);
    openTheShop(twin);
    addSpotsOf(twin, plan.spots);
    return plan;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// Clicks, a while apart, until the program logs once more what the step waits for, however long a busy machine takes
/// to get there; then gives what opened the time it takes to settle.
bool clickUntil(RealWindow& desktop, Process& program, const std::string& window, const Step& step) {
    const auto [x, y] = RealWindow::pixelOf(step.at);
    const std::size_t before = occurrences(program.output(), step.until);
    const auto worked = [&] { return occurrences(program.output(), step.until) > before; };
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!worked() && std::chrono::steady_clock::now() < deadline) {
        desktop.xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
        const auto next = std::chrono::steady_clock::now() + 300ms;
        while (!worked() && std::chrono::steady_clock::now() < next) std::this_thread::sleep_for(1ms);
    }
    if (!worked()) return false;
    // What opened moves into place before it takes clicks, and a click on the way could land on something else.
    std::this_thread::sleep_for(step.settle);
    return true;
}

/// Wakes as the program writes to its save, which happens only while a frame's writes are committed.
class SaveWatch {
public:
    explicit SaveWatch(const std::filesystem::path& folder) : handle_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        inotify_add_watch(handle_, folder.c_str(), IN_MODIFY);
    }
    SaveWatch(const SaveWatch&) = delete;
    ~SaveWatch() { close(handle_); }

    /// Whether the save was written to before `limit` had passed; at once for a write that came already.
    bool waitForWrite(std::chrono::milliseconds limit) {
        pollfd watched{.fd = handle_, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, static_cast<int>(limit.count())) <= 0) return false;
        std::array<char, 4096> events{};
        while (::read(handle_, events.data(), events.size()) > 0) {
        }
        written_ = true;
        return true;
    }
    bool wasWritten() { return written_ || waitForWrite(0ms); }

private:
    int handle_;
    bool written_ = false;
};

/// When a kill around a purchase or a claim falls: as the save is first written after the click; between the click
/// and the moment at which the save was written after an earlier click (within the frame that takes it and saves);
/// or anywhere until 300 ms on.
enum class Timing { AtTheWrite, WithinTheFrame, Later };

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

bool changed(const Save& before, const Save& after, const std::vector<std::string>& keys) {
    return std::ranges::any_of(keys, [&](const auto& key) { return number(before, key) != number(after, key); });
}

bool isNewlySet(const Save& before, const Save& after, const std::string& flag) {
    return number(before, flag) == 0 && number(after, flag) != 0;
}

/// What is wrong with the save that a kill left, after the one before. Only BUY was clicked around a purchase; in
/// play a random click may also have paid for a boost, or unlocked the item by a video.
std::string faultsOf(Aim aim, const Save& before, const Save& after) {
    std::ostringstream said;
    for (const char* balance : {"GameCoin", "GameDiamond", "GameTools"}) {
        if (number(after, balance) < 0) said << balance << " is " << number(after, balance) << "; ";
    }
    bool anyFlagSet = false;
    for (const auto& [flag, balances] : paidFlags()) {
        const bool set = isNewlySet(before, after, flag);
        anyFlagSet = anyFlagSet || set;
        if (set && !changed(before, after, balances)) said << flag << " was set without its payment; ";
    }
    // Only the claim was clicked: coins or diamonds that came must have come with its flag, or it would pay again.
    if (aim == Aim::Claim && !anyFlagSet && changed(before, after, {"GameCoin", "GameDiamond"})) {
        said << "coins or diamonds came without the flag of a claim; ";
    }
    if (aim != Aim::Purchase) return said.str();
    const std::string owned = keys::Upgrade{kShop, kItemForSale}.owned();
    const bool bought = number(before, owned) == 0 && number(after, owned) != 0;
    const bool paid = number(after, keys::kCoins) < number(before, keys::kCoins) ||
                      number(after, keys::kDiamonds) < number(before, keys::kDiamonds);
    if (bought && !paid) said << "the item came without its price; ";
    if (paid && !bought && number(after, owned) == 0) said << "the item's price went without the item; ";
    return said.str();
}

/// A stream of clicks and back keys, most of them on what the level shows.
Process::Words randomInputs(const std::string& window, const std::vector<Vec2>& spots, std::mt19937& random) {
    Process::Words inputs{"xdotool", "mousemove", "--window", window, "0", "0"};
    for (int input = 0; input < 60; ++input) {
        if (std::uniform_int_distribution{0, 19}(random) == 0) {
            inputs.insert(inputs.end(), {"key", "--window", window, "Escape"});
        } else {
            const bool onSpot = !spots.empty() && std::uniform_int_distribution{0, 9}(random) < 8;
            const Vec2 at = onSpot ? spots.at(std::uniform_int_distribution<std::size_t>{0, spots.size() - 1}(random))
                                   : Vec2{std::uniform_real_distribution{0.0f, kWindowSize.width}(random),
                                          std::uniform_real_distribution{0.0f, kWindowSize.height}(random)};
            const auto [x, y] = RealWindow::pixelOf(at);
            inputs.insert(inputs.end(),
                          {"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
        }
        inputs.insert(inputs.end(), {"sleep", std::to_string(std::uniform_int_distribution{5, 40}(random) / 100.0)});
    }
    return inputs;
}

/// The decisive click of a purchase or a claim, and when the kill follows it.
class DecisiveClick {
public:
    /// Sends the click and waits as a timing drawn at random says: for the save's first write (measuring the
    /// latency), for part of the latency last measured, or not at all. Returns the further wait before the kill.
    std::chrono::milliseconds sendAndWait(const std::string& window, Vec2 spot, const std::string& display,
                                          std::optional<Process>& clicks, SaveWatch& watch, std::mt19937& random) {
        const auto [x, y] = RealWindow::pixelOf(spot);
        timing = static_cast<Timing>(std::uniform_int_distribution{0, 2}(random));
        const auto sent = std::chrono::steady_clock::now();
        clicks.emplace(Process::Words{"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
                                      "click", "1"},
                       std::vector<std::string>{display});
        switch (timing) {
            case Timing::AtTheWrite:
                if (watch.waitForWrite(1000ms)) {
                    clickToWrite =
                        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sent);
                    latencies.push_back(clickToWrite.count());
                }
                return 0ms;
            case Timing::WithinTheFrame:
                std::this_thread::sleep_until(sent + std::chrono::microseconds{std::uniform_int_distribution<long>{
                                                         0, clickToWrite.count()}(random)});
                return 0ms;
            default: return std::chrono::milliseconds{std::uniform_int_distribution{0, 300}(random)};
        }
    }

    Timing timing = Timing::AtTheWrite;  ///< of the last click
    /// From sending a click to the first write of its save, as last measured.
    std::chrono::microseconds clickToWrite{20ms};
    std::vector<long> latencies;
};

/// Where and when a kill fell, as the tally counts it.
std::string landing(Aim aim, int kill, bool onTheWay, bool done, std::optional<Timing> timing, bool written) {
    const char* what = aim == Aim::Play ? "play" : aim == Aim::Purchase ? "purchase" : "claim";
    const char* where = kill == 1          ? "at the first start"
                        : !onTheWay        ? "on the way"
                        : aim == Aim::Play ? "in a level"
                        : done             ? "once it was saved"
                                           : "before it was saved";
    const char* when = !timing                            ? ""
                       : timing == Timing::AtTheWrite     ? ", killed as the save was written"
                       : timing == Timing::WithinTheFrame ? ", killed between the click and its save"
                                                          : ", killed within 300 ms of the click";
    const char* writes = !timing ? "" : written ? ", after a write" : ", before any write";
    return fmt::format("{} {}{}{}", what, where, when, writes);
}

/// Whether what the kill interrupted had been saved.
bool isDone(Aim aim, const Save& after) {
    switch (aim) {
        case Aim::Purchase: return number(after, keys::Upgrade{kShop, kItemForSale}.owned()) != 0;
        case Aim::Claim: return number(after, keys::achievementClaimed(kShop, claimPosition())) != 0;
        default: return false;
    }
}

/// A kill at the first start may come before its first save: the first run then goes on to the title.
void finishTheFirstStart(RealWindow& desktop, const TempFolder& data) {
    if (read(data / "save.db").contains(keys::kFirstInstall)) return;
    Process first = desktop.start(data.path());
    ASSERT_TRUE(first.waitForOutput("Orbelin : MainScreen")) << first.output();
    first.signal(SIGTERM);
    ASSERT_EQ(first.waitForExit(), 0) << first.output();
}

/// Kills the program again and again on one save, each time at `aim` but the first, which falls at the first start.
/// Each case plays its own seed.
void killAgainAndAgain(Aim aimed, int caseNumber) {
    const int kills = 1 + fromEnvironment("PARVOLA_KILLS", 1);
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("PARVOLA_KILL_SEED", 1) * 10 + caseNumber);
    std::mt19937 random{seed};
    RealWindow desktop;
    const TempFolder data;
    std::map<std::string, int> landed;
    DecisiveClick decisive;

    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of seed " << seed << "; replay: PARVOLA_KILLS=" << kill
                                        << " PARVOLA_KILL_SEED=" << seed);
        const Aim aim = kill == 1 ? Aim::Play : aimed;
        const int level =
            aim == Aim::Purchase ? 5 : std::uniform_int_distribution{1, LevelScreen::kLevelsPerPage}(random);
        if (kill > 1) {
            finishTheFirstStart(desktop, data);
            prepare(data / "save.db", aim, level);
        }
        const Save before = kill > 1 ? read(data / "save.db") : Save{};
        const Plan plan = kill > 1 ? planOf(aim, data.path(), level) : Plan{};

        Process program = desktop.start(data.path());
        ASSERT_TRUE(program.waitForOutput("first frame shown")) << program.output();
        EXPECT_THAT(program.output(), testing::Not(testing::HasSubstr("damaged"))) << program.output();
        const std::string window = desktop.gameWindow();
        bool onTheWay = true;
        for (const Step& step : plan.road) {
            onTheWay = onTheWay && clickUntil(desktop, program, window, step);
        }

        std::optional<Process> clicks;
        std::optional<SaveWatch> watch;
        std::optional<Timing> timing;
        // At the first start, while it is being saved for the first time.
        auto killAfter = std::chrono::milliseconds{std::uniform_int_distribution{300, kill == 1 ? 3000 : 6000}(random)};
        // A click outside the window would never buy or claim, and every kill would land before the save.
        if (plan.decisive) {
            EXPECT_TRUE(Rect({}, kWindowSize).contains(*plan.decisive)) << *plan.decisive;
        }
        if (plan.decisive && onTheWay) {
            // The kill falls anywhere from before the click is taken to after its frame has been saved.
            watch.emplace(data.path());
            killAfter = decisive.sendAndWait(window, *plan.decisive, desktop.display(), clicks, *watch, random);
            timing = decisive.timing;
        } else {
            clicks.emplace(randomInputs(window, plan.spots, random), std::vector<std::string>{desktop.display()});
        }
        std::this_thread::sleep_for(killAfter);
        program.signal(SIGKILL);
        const bool writtenBeforeTheKill = watch && watch->wasWritten();
        // The back key on the title may have quit the game before.
        ASSERT_THAT(program.waitForExit(), testing::AnyOf(-SIGKILL, 0)) << program.output();

        ASSERT_EQ(runSql(data / "save.db", "PRAGMA integrity_check"), "ok\n");
        const Save after = read(data / "save.db");
        EXPECT_EQ(faultsOf(aim, before, after), "");
        ++landed[landing(aim, kill, onTheWay, isDone(aim, after), timing, writtenBeforeTheKill)];
    }
    Process last = desktop.start(data.path());
    EXPECT_TRUE(last.waitForOutput("Orbelin : MainScreen")) << last.output();
    if (auto& latencies = decisive.latencies; !latencies.empty()) {
        std::ranges::sort(latencies);
        std::cout << "from a click to its save: " << latencies.front() << " to " << latencies.back() << " us, median "
                  << latencies.at(latencies.size() / 2) << " us\n";
    }
    for (const auto& [where, count] : landed) {
        testing::Test::RecordProperty(where, count);
        std::cout << count << " " << where << "\n";
    }
}

// The kills are spread over cases, two at each aim, so that each case ends well within its time on a busy machine.
struct Kills {
    Aim aim;
    int caseNumber;
};

void PrintTo(const Kills& kills, std::ostream* out) { *out << static_cast<int>(kills.aim) << kills.caseNumber; }

class Kill : public testing::TestWithParam<Kills> {};

TEST_P(Kill, AtAnyMomentLeavesASaveThatOpensWithNothingHalfDone) {
    killAgainAndAgain(GetParam().aim, GetParam().caseNumber);
}

std::string nameOf(const testing::TestParamInfo<Kills>& info) {
    const std::array names{"play", "purchase", "claim"};
    return fmt::format("{}_{}", names.at(static_cast<std::size_t>(info.param.aim)), info.param.caseNumber);
}

INSTANTIATE_TEST_SUITE_P(At, Kill,
                         testing::Values(Kills{Aim::Play, 1}, Kills{Aim::Play, 2}, Kills{Aim::Purchase, 1},
                                         Kills{Aim::Purchase, 2}, Kills{Aim::Claim, 1}, Kills{Aim::Claim, 2}),
                         nameOf);

}  // namespace
}  // namespace parvola
