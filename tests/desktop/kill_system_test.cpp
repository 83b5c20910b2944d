#include <fmt/core.h>
#include <gmock/gmock.h>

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

// The real program is killed again and again on one save: in a level, around a purchase in the upgrade overlay and
// around an achievement's claim. Each time the save must open as it was last written, whole, with no purchase or claim
// half done: no flag without its payment, and no payment without its flag. Around a purchase or a claim the kills are
// exact: the program runs with a library of the test's own (kill_at_write.cpp) that ends it right after a chosen write
// to the save after the click, and between them the cases at an aim kill it after every write that the click's save
// takes, wherever one transaction could have been split into two. The way there goes by what the program logs, not
// by waits.
//
// PARVOLA_KILLS (1 unless set) is how many kills each case makes at random beyond those, and PARVOLA_KILL_SEED (1)
// the seed they are drawn from; a failure prints the two that replay it. Through ctest each case's time limit grows
// with PARVOLA_KILLS, so that many run there too: PARVOLA_KILLS=20 PARVOLA_KILL_SEED=7 ./dev test Kill.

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
    // The prompt to rate the game, due once at every tenth level, would stand in the way on the hub.
    set(keys::rateUsOffered(kShop - 1, level), 1);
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

/// The writes to the save from the moment it is armed, as the library that the program then runs with
/// (kill_at_write.cpp) counts them; it ends the program right after the write asked for, if that write comes.
class WriteTally {
public:
    WriteTally(const std::filesystem::path& data, std::optional<int> killAt)
        : save_(std::filesystem::weakly_canonical(data) / "save.db"), killAt_(killAt) {}

    /// For the program.
    Process::Words environment() const {
        Process::Words words{"LD_PRELOAD=" + (buildFolder() / "libkill_at_write.so").string(),
                             "PARVOLA_WATCHED_SAVE=" + save_.string(),
                             "PARVOLA_WRITE_TALLY=" + (folder_ / "tally").string()};
        if (killAt_) words.push_back(fmt::format("PARVOLA_KILL_AT_WRITE={}", *killAt_));
        return words;
    }
    void arm() const { folder_.write("tally", "0"); }
    int count() const { return std::atoi(folder_.read("tally").c_str()); }
    bool killed() const { return folder_.read("tally").ends_with("killed"); }

    /// Until the library ended the program, or the writes since the tally was armed stopped for a second. On a busy
    /// machine what the click is for may not be ready to take it yet: while nothing was written, it is sent again
    /// every two seconds, for up to twenty.
    void waitForTheSave(Process& program, const std::function<void()>& click) const {
        const auto armed = std::chrono::steady_clock::now();
        auto lastChange = armed;
        auto lastClick = armed;
        int last = 0;
        program.waitUntil(
            [&] {
                const auto now = std::chrono::steady_clock::now();
                if (const int made = count(); made != last) {
                    last = made;
                    lastChange = now;
                }
                if (last > 0) return now - lastChange > 1s;
                if (now - lastClick > 2s) {
                    click();
                    lastClick = now;
                }
                return now - armed > 20s;
            },
            std::chrono::seconds{30});
    }

private:
    std::filesystem::path save_;
    std::optional<int> killAt_;
    TempFolder folder_;
};

/// When a kill around a purchase or a claim falls, counted from its click: right after a given write to the save
/// (none if the save took fewer writes, and then once they are over), or a while after the click.
struct Moment {
    std::optional<int> atWrite;
    std::chrono::milliseconds after{};
};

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

/// Where and when a kill fell, as the tally counts it.
std::string landing(Aim aim, int kill, bool onTheWay, bool done, std::optional<Moment> moment,
                    const WriteTally* tally) {
    const char* what = aim == Aim::Play ? "play" : aim == Aim::Purchase ? "purchase" : "claim";
    const char* where = kill == 1          ? "at the first start"
                        : !onTheWay        ? "on the way"
                        : aim == Aim::Play ? "in a level"
                        : done             ? "once it was saved"
                                           : "before it was saved";
    if (!moment || !tally) return fmt::format("{} {}", what, where);
    if (moment->atWrite) {
        return fmt::format("{} {}, killed {}", what, where,
                           tally->killed()      ? "right after a write of its save"
                           : tally->count() > 0 ? "once its save was written"
                                                : "with nothing saved after the click");
    }
    return fmt::format("{} {}, killed within 300 ms of the click, {}", what, where,
                       tally->count() > 0 ? "after a write" : "before any write");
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

// The kills are spread over cases, so that each case ends well within its time on a busy machine: two in play, and
// around a purchase or a claim as many as share the writes of its save.
constexpr int kCasesAtAClick = 4;

struct Kills {
    Aim aim;
    int caseNumber;  ///< from 1
};

void PrintTo(const Kills& kills, std::ostream* out) { *out << static_cast<int>(kills.aim) << kills.caseNumber; }

std::string nameOf(const Kills& kills) {
    const std::array names{"play", "purchase", "claim"};
    return fmt::format("{}_{}", names.at(static_cast<std::size_t>(kills.aim)), kills.caseNumber);
}

/// Where a kill around a purchase or a claim falls once every write of its save has had one: right after one of
/// the writes that the save took, or at a moment within 300 ms of the click.
Moment drawnMoment(int writesOfTheSave, std::mt19937& random) {
    if (std::uniform_int_distribution{0, 1}(random) == 0) {
        return {.atWrite = std::uniform_int_distribution{1, std::max(1, writesOfTheSave)}(random)};
    }
    return {.after = std::chrono::milliseconds{std::uniform_int_distribution{0, 300}(random)}};
}

std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

/// Kills the program again and again on one save: first at the first start; then, around a purchase or a claim,
/// right after each write of the save that its click makes (shared between the cases at the aim: every fourth from
/// the case's number on) until the save takes fewer writes than the next kill waits for; then PARVOLA_KILLS times at
/// random, in a level, at a write of the click's save or a while after the click. Each case plays its own seed.
void killAgainAndAgain(const Kills& kills) {
    const Aim aimed = kills.aim;
    const int caseNumber = kills.caseNumber;
    const std::string caseName = nameOf(kills);
    const int randomKills = fromEnvironment("PARVOLA_KILLS", 1);
    const int seed = fromEnvironment("PARVOLA_KILL_SEED", 1);
    std::mt19937 random{static_cast<std::uint32_t>(seed * 10 + caseNumber)};
    RealWindow desktop;
    const TempFolder data;
    std::map<std::string, int> landed;
    std::optional<int> sweptWrite = aimed == Aim::Play ? std::nullopt : std::optional{caseNumber};
    int writesOfTheSave = 0;
    std::vector<int> killedAt;
    int missed = 0;  // runs in a row in which the click saved nothing
    bool afterAWrite = false;

    for (int kill = 1, madeAtRandom = 0; kill == 1 || sweptWrite || madeAtRandom < randomKills; ++kill) {
        const bool sweeping = kill > 1 && sweptWrite.has_value();
        if (kill > 1 && !sweeping) ++madeAtRandom;
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of " << caseName
                                        << (sweeping
                                                ? fmt::format(", right after write {} of the click's save", *sweptWrite)
                                                : "")
                                        << "; replay: PARVOLA_KILL_SEED=" << seed << " PARVOLA_KILLS=" << madeAtRandom
                                        << " ./dev test 'Kill.*/" << caseName << "$'");
        const Aim aim = kill == 1 ? Aim::Play : aimed;
        const int level =
            aim == Aim::Purchase ? 5 : std::uniform_int_distribution{1, LevelScreen::kLevelsPerPage}(random);
        if (kill > 1) {
            finishTheFirstStart(desktop, data);
            prepare(data / "save.db", aim, level);
        }
        const Save before = kill > 1 ? read(data / "save.db") : Save{};
        const Plan plan = kill > 1 ? planOf(aim, data.path(), level) : Plan{};
        std::optional<Moment> moment;
        if (aim != Aim::Play) moment = sweeping ? Moment{.atWrite = sweptWrite} : drawnMoment(writesOfTheSave, random);
        std::optional<WriteTally> tally;
        if (moment) tally.emplace(data.path(), moment->atWrite);

        Process program = desktop.start(data.path(), tally ? tally->environment() : Process::Words{});
        ASSERT_TRUE(program.waitForOutput("first frame shown")) << program.output();
        EXPECT_THAT(program.output(), testing::Not(testing::HasSubstr("damaged"))) << program.output();
        const std::string window = desktop.gameWindow();
        bool onTheWay = true;
        for (const Step& step : plan.road) {
            onTheWay = onTheWay && clickUntil(desktop, program, window, step);
        }

        std::optional<Process> clicks;
        // At the first start, while it is being saved for the first time.
        auto killAfter = std::chrono::milliseconds{std::uniform_int_distribution{300, kill == 1 ? 3000 : 6000}(random)};
        // A click outside the window would never buy or claim, and every kill would land before the save.
        if (plan.decisive) {
            EXPECT_TRUE(Rect({}, kWindowSize).contains(*plan.decisive)) << *plan.decisive;
        }
        const bool clicked = plan.decisive && onTheWay && tally;
        if (clicked) {
            // The program is idle until the click is taken, so that every write counted from here is its save's.
            tally->arm();
            const auto [x, y] = RealWindow::pixelOf(*plan.decisive);
            const auto click = [&] {
                clicks.emplace(Process::Words{"xdotool", "mousemove", "--window", window, std::to_string(x),
                                              std::to_string(y), "click", "1"},
                               std::vector<std::string>{desktop.display()});
            };
            click();
            if (moment->atWrite) tally->waitForTheSave(program, click);
            killAfter = moment->after;
        } else {
            clicks.emplace(randomInputs(window, plan.spots, random), std::vector<std::string>{desktop.display()});
        }
        std::this_thread::sleep_for(killAfter);
        program.signal(SIGKILL);
        // The back key on the title may have quit the game before.
        ASSERT_THAT(program.waitForExit(), testing::AnyOf(-SIGKILL, 0)) << program.output();

        ASSERT_EQ(runSql(data / "save.db", "PRAGMA integrity_check"), "ok\n");
        const Save after = read(data / "save.db");
        EXPECT_EQ(faultsOf(aim, before, after), "");
        const bool done = isDone(aim, after);
        if (sweeping && clicked && tally->killed()) {
            killedAt.push_back(*sweptWrite);
            *sweptWrite += kCasesAtAClick;
            missed = 0;
        } else if (sweeping && clicked && tally->count() > 0) {
            // The save was over before the write that this kill waited for: it was whole, with the click in it.
            writesOfTheSave = tally->count();
            sweptWrite.reset();
            EXPECT_TRUE(done) << "the click's save of " << writesOfTheSave << " writes left it undone";
        } else if (sweeping) {
            // On a very busy machine a click on the way may land before what it is for has settled, and the click
            // that buys or claims never comes; the same write is aimed at again on a new run.
            ASSERT_LT(++missed, 3) << "three runs in a row, nothing was saved after the click; the last run logged:\n"
                                   << program.output();
        }
        afterAWrite = afterAWrite || (clicked && tally->count() > 0);
        ++landed[landing(aim, kill, onTheWay, done, clicked ? moment : std::nullopt, tally ? &*tally : nullptr)];
    }
    Process last = desktop.start(data.path());
    EXPECT_TRUE(last.waitForOutput("Orbelin : MainScreen")) << last.output();
    if (aimed != Aim::Play) {
        EXPECT_TRUE(afterAWrite) << "no kill fell after a write of the click's save";
        std::cout << "the click's save took " << writesOfTheSave << " writes to the save; killed right after writes "
                  << joined(killedAt) << "\n";
    }
    for (const auto& [where, count] : landed) {
        testing::Test::RecordProperty(where, count);
        std::cout << count << " " << where << "\n";
    }
}

class Kill : public testing::TestWithParam<Kills> {};

TEST_P(Kill, AtAnyMomentLeavesASaveThatOpensWithNothingHalfDone) { killAgainAndAgain(GetParam()); }

std::vector<Kills> allCases() {
    std::vector<Kills> cases{{Aim::Play, 1}, {Aim::Play, 2}};
    for (const Aim aim : {Aim::Purchase, Aim::Claim}) {
        for (int number = 1; number <= kCasesAtAClick; ++number) cases.push_back({aim, number});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(At, Kill, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Kills>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace parvola
