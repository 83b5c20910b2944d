// The game at play: the busiest level of each shop, a walkthrough and the success popup, drawn and not; and the
// memory that forty levels in a row take.

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench.h"
#include "kit/routes.h"
#include "levelflow/result_popup.h"
#include "state/globals.h"
#include "state/shop_tables.h"
#include "support/shop4_player.h"

namespace parvola {
namespace {

constexpr Seconds kMoment = 150ms;
/// Long enough for the counter to fill before the frames are timed.
constexpr int kBusyMoments = 200;
constexpr int kFramesPerMoment = 9;
constexpr double kMiB = 1 << 20;

ShopScene& playingShop(Game& game) { return shopOf<ShopScene>(game); }

bool levelEnded(Game& game) { return playingShop(game).childWithTag(kResultPopupTag) != nullptr; }

/// The busiest level of the shop with every station standing, its counter full and the player at work.
struct BusyLevel {
    explicit BusyLevel(int shop, bool draws)
        : shop(shop), level(busiestLevel(shop)), game{{.draws = draws, .shop = shop, .level = level}} {
        ownEverything(shop);
        startLevel(game, shop, level);
        openTheShop(game);
        player = playerOf(game, shop);
    }

    std::string name() const {
        return fmt::format("shop {} level {} ({} customers)", shop, level, levelRow(shop, level).customers);
    }

    int shop;
    int level;
    Game game;
    std::unique_ptr<ShopPlayer> player;
};

void benchBusiestLevelDrawn(int shop) {
    BusyLevel busy{shop, true};
    for (int moment = 0; moment < kBusyMoments; ++moment) {
        busy.player->act();
        busy.game.advance(kMoment);
    }
    std::vector<double> times;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        if (frame % kFramesPerMoment == 0) busy.player->act();
        times.push_back(timeOfDrawnFrame(busy.game));
    }
    report(busy.name() + " in full play", {times.begin() + kWarmUpFrames, times.end()}, kFrameBudget);
}

/// Shop 4's first level, whose player follows the hints slowly, so that each step's spotlight is timed a while.
void benchWalkthrough() {
    Game game{{.draws = true, .shop = 4, .level = 1}};
    openTheShop(game);
    Shop4Player player{game, shop4Of(game)};
    std::vector<double> times;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames && globals.isWalkThrough; ++frame) {
        if (frame % 30 == 0) player.act();
        times.push_back(timeOfDrawnFrame(game));
    }
    report(fmt::format("shop 4's walkthrough ({} frames)", times.size() - kWarmUpFrames),
           {times.begin() + kWarmUpFrames, times.end()}, kFrameBudget);
}

/// The level end as it comes: the popup counts, fills its star bar and pays over the frozen level.
void benchSuccessPopup() {
    Game game{{.draws = true, .shop = 4, .level = 2}};
    openTheShop(game);
    globals.isWalkThrough = false;
    playingShop(game).topPanel().IncreaseCoinProgress(30);
    game.advance(1s);
    playingShop(game).TimerOverCallback();
    std::vector<double> times(kMeasuredFrames);
    std::ranges::generate(times, [&] { return timeOfDrawnFrame(game); });
    report("the success popup of shop 4, from its first frame", times, kFrameBudget);
}

/// Plays the level out, or for `limit`, and returns the game's seconds played.
double playOut(BusyLevel& busy, Seconds limit) {
    Seconds played{};
    for (; played < limit && !levelEnded(busy.game); played += kMoment) {
        busy.player->act();
        busy.game.advance(kMoment);
    }
    return played.count();
}

void benchBusiestLevelUndrawn(int shop) {
    BusyLevel busy{shop, false};
    double played = 0;
    const double wall = timeOf([&] { played = playOut(busy, 10min); }) / 1000;
    fmt::print("{:<50} {:6.0f} s of play in {:5.2f} s: {:5.0f} x real time   budget 200 x{}\n",
               busy.name() + " undrawn", played, wall, played / wall, played / wall < 200 ? "   OVER" : "");
}

// The resident size, its peak, and what the heap holds.

double residentMiB() {
    std::ifstream statm{"/proc/self/statm"};
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

double peakResidentMiB() {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

double heapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / kMiB;
}

constexpr int kLevelsInARow = 40;
constexpr int kShops = 4;

}  // namespace

void benchPlay() {
    fmt::print("\nPlay, drawn\n");
    for (int shop = 1; shop <= kShops; ++shop) benchBusiestLevelDrawn(shop);
    benchWalkthrough();
    benchSuccessPopup();
    fmt::print("\nPlay, undrawn: the test player plays the busiest level out\n");
    for (int shop = 1; shop <= kShops; ++shop) benchBusiestLevelUndrawn(shop);
}

/// The shops' last ten levels in turn, each played out by its player with a frame drawn every three seconds, and
/// left for the hub as a result popup leaves.
void benchMemory() {
    fmt::print("\nMemory\n");
    double empty = 0;
    {
        Stage stage{{.draws = true}};
        stage.draw();
        empty = residentMiB();
    }
    Game game{{.draws = true}};
    std::vector<double> resident;
    std::vector<double> heap;
    for (int round = 0; round < kLevelsInARow; ++round) {
        const int shop = round % kShops + 1;
        const int level = kLevelCount - kLevelsInARow / kShops + 1 + round / kShops;
        ownEverything(shop);
        startLevel(game, shop, level);
        openTheShop(game);
        const auto player = playerOf(game, shop);
        for (Seconds played{}; played < 10min && !levelEnded(game); played += 3s) {
            for (int moment = 0; moment < 18; ++moment) {
                player->act();
                game.advance(1s / 6);
            }
            game.draw();
        }
        game.advance(3s);
        game.draw();
        // Retry and Next both lead to the hub, as the level's end does.
        globals.WHICHPARVOLA = shop;
        goTo(Route::Hub);
        game.advance(2.1s);
        game.draw();
        resident.push_back(residentMiB());
        heap.push_back(heapMiB());
    }
    constexpr int kFirstRound = kShops - 1;
    fmt::print("{:<50} {:6.1f} MiB\n", "resident, an empty window drawn", empty);
    fmt::print("{:<50} {:6.1f} MiB   budget 150 MiB{}\n", "peak resident above the empty window",
               peakResidentMiB() - empty, peakResidentMiB() - empty > 150 ? "   OVER" : "");
    fmt::print("{:<50} {:6.1f} MiB after one level of each shop, {:6.1f} MiB after {}\n",
               "resident above the empty window", resident.at(kFirstRound) - empty, resident.back() - empty,
               kLevelsInARow);
    fmt::print("{:<50} {:6.1f} MiB after one level of each shop, {:6.1f} MiB after {}: {:+.1f} MiB\n",
               "the heap in use", heap.at(kFirstRound), heap.back(), kLevelsInARow, heap.back() - heap.at(kFirstRound));
    std::string rounds;
    for (std::size_t round = kFirstRound; round < heap.size(); round += kShops) {
        rounds += fmt::format(" {:.0f}", heap[round]);
    }
    fmt::print("{:<50}{} MiB\n", "the heap in use after each round of four levels", rounds);
}

}  // namespace parvola
