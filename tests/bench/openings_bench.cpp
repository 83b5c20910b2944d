// How long the player waits: for the first frame, for each scene and for each popup, each with its first drawing.
// Under callgrind, started with --instr-atstart=no as `./dev bench --instructions` does, each opening is also counted
// alone, in a dump of its own that bears its name: instructions, unlike times, do not depend on what else runs.

#include <fmt/core.h>
#include <valgrind/callgrind.h>

#include "bench.h"
#include "engine/widgets/button.h"
#include "hub/daily_reward.h"
#include "hub/shop_unlock.h"
#include "hub/surprise_gift.h"
#include "kit/popups.h"
#include "kit/routes.h"
#include "levelflow/fail_popup.h"
#include "levelflow/level_screen.h"
#include "levelflow/pause_screen.h"
#include "levelflow/success_popup.h"
#include "meta/connect_popup.h"
#include "meta/out_of_gems.h"
#include "meta/rate_us_popup.h"
#include "meta/update_app_popup.h"
#include "state/globals.h"
#include "support/hub_road.h"
#include "support/process.h"
#include "support/stand_in_shop.h"
#include "upgrades/overlay_access.h"

namespace parvola {
namespace {

// Both counts must be at least 1, because the reports need a time to work on.
constexpr int kStarts = 5;
constexpr int kOpenings = 3;
constexpr double kSceneBudget = 250;
constexpr double kPopupBudget = 50;

/// What `open` does in its frame, then that frame drawn. Callgrind counts this alone.
double timeOfOpening(Stage& stage, const std::function<void()>& open) {
    // Clearing the counters first keeps the setup and earlier openings out of this count. Outside
    // Valgrind these requests do nothing, and the time is measured all the same.
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    // The game is not advanced here. An opening that needs a frame to pass must advance the game
    // inside `open`, as timeOfScene does.
    const double time = timeOf([&] {
        open();
        stage.window().draw(director());
        stage.window().waitUntilDrawn();
    });
    // The counts stay in place until the next opening clears them, so countedAs has to be called
    // before then.
    CALLGRIND_STOP_INSTRUMENTATION;
    return time;
}

/// Callgrind's count of the last opening, under the opening's name.
void countedAs(const std::string& name) { CALLGRIND_DUMP_STATS_AT(name.c_str()); }

double timeOfScene(Game& game, const std::function<void()>& enter) {
    // The advance is inside the timed work, so that whatever goTo leaves for the next frame is
    // counted as part of the scene.
    return timeOfOpening(game, [&] {
        enter();
        game.advance(kFrame);
    });
}

void benchScenes() {
    // A vector rather than a map, so that the scenes are printed in the order in which they were
    // first recorded.
    std::vector<std::pair<std::string, std::vector<double>>> scenes;
    // The time is an argument, so the opening has finished when this body runs, and the dump at
    // its start holds that opening's count.
    auto record = [&scenes](const std::string& name, double time) {
        countedAs("building " + name);
        auto found = std::ranges::find(scenes, name, &std::pair<std::string, std::vector<double>>::first);
        // `found` is the end here, so the new entry is appended. The returned iterator replaces
        // the old one, which the insertion makes invalid.
        if (found == scenes.end()) found = scenes.insert(found, {name, {}});
        found->second.push_back(time);
    };
    for (int opening = 0; opening < kOpenings; ++opening) {
        // Each scene for the first time in the game's life, as the player first comes to it.
        Game game{{.draws = true}};
        // Draws the opening screen untimed, so that its first drawing is not charged to the shop
        // selection.
        game.draw();
        record("the shop selection", timeOfScene(game, [] { goTo(Route::ShopSelection); }));
        // This stretch of game time, like those after the other scenes, passes outside the
        // stopwatch.
        game.advance(2.5s);
        globals.WHICHPARVOLA = 4;
        record("the hub", timeOfScene(game, [] { goTo(Route::Hub); }));
        game.advance(2.1s);
        for (int shop = 1; shop <= 4; ++shop) {
            // Owning the items and finding the level are preparation and stay untimed. startLevel
            // advances a frame itself, so it goes to timeOfOpening directly and not through
            // timeOfScene, which would add a second one.
            ownEverything(shop);
            const int level = busiestLevel(shop);
            record(fmt::format("shop {} at level {}", shop, level),
                   timeOfOpening(game, [&] { startLevel(game, shop, level); }));
            game.advance(2s);
        }
        record("the title", timeOfScene(game, [] { goTo(Route::Title); }));
    }
    // Each scene has one time from each of the three games, and the slowest is held against the
    // budget.
    for (const auto& [name, times] : scenes) reportWorst("building " + name, times, kSceneBudget);
}

// A new game for every call makes the popup's opening the first in that game. The hub is drawn
// once beforehand, so that its own first drawing stays out of the figure.
double inHub(int reach, const std::function<void(Game&)>& open) {
    Game game{{.draws = true}};
    enterHub(game, reach);
    game.draw();
    return timeOfOpening(game, [&] { open(game); });
}

// Nothing is tapped here: the popup is put straight on the hub, and one frame passes within the
// timed work before it is drawn.
template <class Popup>
double addedToHub() {
    return inHub(12, [](Game& game) {
        hubOf(game).add<Popup>({.z = 10000});
        game.advance(kFrame);
    });
}

// The counterpart of inHub for the shop selection. The shop is set before the route is taken, and
// the scene gets 2.5 s and one drawing before the stopwatch starts.
double inSelection(const std::function<void(Game&)>& open) {
    Game game{{.draws = true}};
    globals.WHICHPARVOLA = 1;
    goTo(Route::ShopSelection);
    game.advance(2.5s);
    game.draw();
    return timeOfOpening(game, [&] { open(game); });
}

template <class Popup>
double addedToSelection() {
    return inSelection([](Game& game) {
        // The popup becomes a child of the scene's last child, not of the scene itself, so the
        // order of the scene's children matters here.
        game.scene().children().back()->add<Popup>({.z = 10001});
        game.advance(kFrame);
    });
}

/// Over a stand-in for a level, as a shop adds its popups.
double overALevel(const std::function<void(Game&, const StandInShop&)>& open) {
    Game game{{.draws = true}};
    // Declared after the game whose scene it is built on, so it is destroyed first. The advance
    // after `open` is timed for every popup opened this way, so the openers below need none of
    // their own.
    const StandInShop shop{game.scene(), 4, true};
    game.advance(kFrame);
    game.draw();
    return timeOfOpening(game, [&] {
        open(game, shop);
        game.advance(kFrame);
    });
}

/// Shop 4's upgrade overlay before level 5.
double overTheOverlay(const std::function<void(Game&)>& open) {
    // The game is started directly in shop 4 at level 5, without passing through the hub. One
    // second of play and one drawing come before the timing.
    Game game{{.draws = true, .shop = 4, .level = 5}};
    game.advance(1s);
    game.draw();
    return timeOfOpening(game, [&] { open(game); });
}

// The name serves three ends: the printed line, the filter and the name of Callgrind's dump.
// `time` sets up its own game, opens the popup once and returns the milliseconds.
struct Opening {
    const char* name;
    std::function<double()> time;
};

const std::vector<Opening>& openings() {
    // Built on the first call and kept for the whole run. The popups are timed and printed in this
    // order.
    static const std::vector<Opening> all{
        {"the settings", [] { return inHub(12, [](Game& game) { game.tap("MS_SettingButton.png"); }); }},
        {"the language picker", [] { return inHub(12, [](Game& game) { game.tap("MS_LanguageButton.png"); }); }},
        {"the achievements", [] { return inHub(12, [](Game& game) { game.tap("AchivementBtn.png"); }); }},
        {"the daily challenge",
         [] { return inHub(12, [](Game& game) { game.tap(hubOf(game).dailyChallengeButton()); }); }},
        {"the power-up picker",
         [] { return inHub(13, [](Game& game) { game.tap(childOf<LevelScreen>(game)->levelButton(13)); }); }},
        {"the level intro",
         [] {
             // The intro is reached through another popup, so inHub does not fit: it would time
             // the first tap. The level button is tapped and drawn untimed, and the stopwatch
             // covers just the second tap and its drawing.
             Game game{{.draws = true}};
             enterHub(game, 13);
             game.tap(childOf<LevelScreen>(game)->levelButton(5));
             game.advance(2.5s);
             game.draw();
             return timeOfOpening(game, [&] { game.tap("PU_USEBIG.png"); });
         }},
        {"the rate-us popup", addedToHub<RateUsPopup>},
        {"the connect popup", addedToHub<ConnectWithFaceBook>},
        {"the out-of-gems popup", addedToHub<OutOfGems>},
        {"the daily reward", addedToSelection<DailyReward>},
        {"the surprise gift", addedToSelection<SurpriseGift>},
        {"the update popup", addedToSelection<UpdateAppPopup>},
        {"the early unlock", [] { return inSelection([](Game& game) { game.tapButton(kEarlyUnlockActionTag + 1); }); }},
        {"the store",
         [] {
             return overALevel([](Game&, const StandInShop& shop) { openStore(shop.layer(), 100, Wallet::Coins); });
         }},
        {"the not-enough popup",
         [] {
             return overALevel(
                 [](Game&, const StandInShop& shop) { openNotEnough(shop.layer(), 300, Wallet::Diamonds); });
         }},
        {"the pause menu",
         [] {
             return overALevel([](Game&, const StandInShop& shop) {
                 // The layer is paused before the menu is added, and both steps count towards the
                 // opening.
                 shop.layer().pauseTree();
                 shop.add<PauseScreen>(kPauseMenuTag, [] {});
             });
         }},
        {"the success popup",
         [] {
             return overALevel([](Game&, const StandInShop& shop) {
                 // Adding the popup is just the first step. The three calls after it run in the
                 // same timed frame, so their work is in the figure too.
                 auto& popup = shop.add<SuccessPopup>(kResultPopupTag);
                 popup.PauseMethod();
                 popup.Create_PlayArea();
                 popup.DisplayStar(100);
             });
         }},
        {"the fail popup",
         [] { return overALevel([](Game&, const StandInShop& shop) { shop.add<FailPopup>(kResultPopupTag); }); }},
        {"an item's upgrade popup",
         [] { return overTheOverlay([](Game& game) { game.tap(iconOf(shopOf(game), 4)); }); }},
        {"the boost popup",
         [] { return overTheOverlay([](Game& game) { game.tap("shop_1_music_powerup_btn.png"); }); }},
    };
    return all;
}

void benchPopups(std::string_view only) {
    for (const Opening& opening : openings()) {
        const std::string what = std::string("opening ") + opening.name;
        // An empty filter is found in every name, so all popups run. "store" leaves one, "opening
        // the store". The prefix is searched as well, so "opening" matches them all.
        if (what.find(only) == std::string::npos) continue;
        std::vector<double> times(kOpenings);
        std::ranges::generate(times, [&] {
            // The time is held back so that the count can be dumped between this opening and the
            // next, which would clear it. Three openings thus make three dumps under the same
            // name.
            const double taken = opening.time();
            countedAs(what);
            return taken;
        });
        reportWorst(what, times, kPopupBudget);
    }
}

}  // namespace

void benchOpenings(std::string_view only) {
    // With a filter the scenes are skipped altogether, so one popup can be measured without
    // waiting for them.
    if (only.empty()) {
        fmt::print("\nScenes, each built the first time and drawn\n");
        benchScenes();
    }
    fmt::print("\nPopups, each opened the first time and drawn\n");
    benchPopups(only);
}

void benchStart() {
    fmt::print("\nThe start\n");
    std::vector<double> firstFrames;
    std::vector<double> loadings;
    std::vector<double> titles;
    for (int i = 0; i < kStarts; ++i) {
        // A fresh folder for every start, so that nothing saved by an earlier one shortens it.
        const TempFolder programData;
        // Taken before the process is started, so its creation counts, as does the time until its
        // line of output is noticed.
        const auto launch = std::chrono::steady_clock::now();
        // The program lives until the end of the if and else, so it is gone before the game below
        // is built and does not run beside it. If the line never comes, the program's output
        // becomes the error and the bench ends.
        if (Process program = startParvola(programData.path()); program.waitForOutput("first frame shown")) {
            firstFrames.push_back(Milliseconds{std::chrono::steady_clock::now() - launch}.count());
        } else {
            throw std::runtime_error(program.output());
        }

        const TempFolder data;
        Game game{{.draws = true, .dataFolder = data.path(), .staysOnSplash = true}};
        game.draw();
        // Stops one frame short of a full second on the splash, so that the next frame, timed on
        // its own, is the one that completes the second and does the loading.
        game.advance(1s - kFrame);
        loadings.push_back(timeOf([&] { game.advance(kFrame); }));
        // Advances one more frame and draws it, so the loading above and the title's first drawing
        // are separate figures.
        titles.push_back(timeOfDrawnFrame(game));
    }
    // Five times are too few for a p99, so these three lines show the median and the maximum.
    report("launch to first frame", firstFrames, 500);
    report("first run's loading step, saved to disk", loadings, 100);
    report("first drawing of the title screen", titles, kSceneBudget);
}

}  // namespace parvola
