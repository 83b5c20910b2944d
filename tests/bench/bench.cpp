// Prints the speed figures, each beside its budget. It judges nothing: the figures depend on the machine.

#include "bench.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/widgets/clipping_node.h"
#include "engine/widgets/particle_system.h"
#include "kit/routes.h"
#include "levelflow/level_goals.h"
#include "state/globals.h"
#include "state/shop_tables.h"
#include "support/shop1_player.h"
#include "support/shop2_player.h"
#include "support/shop3_player.h"
#include "support/shop4_player.h"

namespace parvola {

// The steady clock is not moved by changes to the system time. The result is wall time, so any
// waiting inside the work counts. If the work throws, no figure comes back and the exception
// travels on to main.
double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds{std::chrono::steady_clock::now() - start}.count();
}

double timeOfDrawnFrame(Stage& stage) {
    return timeOf([&] {
        stage.advance(kFrame);
        stage.window().draw(director());
        // The wait belongs to the timed work, so that the figure covers the finished drawing and
        // not just the call that asks for it.
        stage.window().waitUntilDrawn();
    });
}

// Takes its own copy of the times, because sorting reorders them. There must be at least one:
// neither back() nor the median's index is valid on an empty vector.
void report(std::string_view what, std::vector<double> times, double budget) {
    std::ranges::sort(times);
    const bool many = times.size() >= 100;
    // Of 1000 sorted times this takes index 990, which leaves nine slower ones out. Of five it
    // takes the last, the maximum. The OVER mark below is judged by this value, not by the median.
    const double high = many ? times[times.size() * 99 / 100] : times.back();
    fmt::print("{:<50} median {:6.1f} ms   {} {:6.1f} ms   budget {:3.0f} ms{}\n", what, times[times.size() / 2],
               many ? "p99" : "max", high, budget, high > budget ? "   OVER" : "");
}

void reportWorst(std::string_view what, const std::vector<double>& times, double budget) {
    const double worst = std::ranges::max(times);
    fmt::print("{:<50} worst  {:6.1f} ms of {}   budget {:3.0f} ms{}\n", what, worst, times.size(), budget,
               worst > budget ? "   OVER" : "");
}

void reportFrames(std::string_view what, Stage& stage) {
    // All 1060 frames are timed, but the first 60 are dropped, so report gets 1000 and prints a
    // p99. Each timing also advances the stage, so the frames follow one another in play.
    std::vector<double> times(kWarmUpFrames + kMeasuredFrames);
    std::ranges::generate(times, [&] { return timeOfDrawnFrame(stage); });
    report(what, {times.begin() + kWarmUpFrames, times.end()}, kFrameBudget);
}

int busiestLevel(int shop) {
    int busiest = 1;
    for (int level = 1; level <= kLevelCount; ++level) {
        // The >= lets a later level win a tie: with 10, 12 and 12 customers the result is level 3.
        if (levelRow(shop, level).customers >= levelRow(shop, busiest).customers) busiest = level;
    }
    return busiest;
}

void ownEverything(int shop) {
    for (const ItemRow& row : shopTable(shop).items) ShopConfig{shop}.SetUnlockedItemLevel(row.item, 0);
}

void startLevel(Game& game, int shop, int level) {
    // setupLevel takes no arguments, so the shop and level must stand in the globals before it is
    // called. Items are made owned before this, so that the setup can count them in.
    globals.WHICHPARVOLA = shop;
    globals.whichLevel = level;
    setupLevel();
    globals.IsCustomerLost = false;
    goTo(Route::Shop);
    game.advance(kFrame);
}

std::unique_ptr<ShopPlayer> playerOf(Game& game, int shop) {
    switch (shop) {
        case 1: return std::make_unique<Shop1Player>(game, shop1Of(game));
        case 2: return std::make_unique<Shop2Player>(game, shop2Of(game));
        case 3: return std::make_unique<Shop3Player>(game, shop3Of(game));
        // Any number other than 1 to 3 gets shop 4's player. The number must match the shop now
        // playing, since the scene is looked up in the game.
        default: return std::make_unique<Shop4Player>(game, shop4Of(game));
    }
}

namespace {

void addSprites(Node& parent, int count) {
    constexpr std::array kPictures{"CommonPanel_ItemNoSpace.png", "CommonPanel_ItemNoSpace2.png", "particle_star.png"};
    for (int i = 0; i < count; ++i) {
        // The pictures are taken in turn, so 300 sprites show each of the three 100 times. The
        // endless turning, once in four seconds, keeps every sprite changing from frame to frame.
        parent.add<Sprite>({.at = {rng().below(1280) - 128, rng().below(768)}}, kPictures.at(i % kPictures.size()))
            .run(forever(rotateBy(4s, 360)));
    }
}

/// Bursts in turn, so that as many as asked for are alive on average.
void addParticles(Node& parent, int count) {
    // For 200 particles the interval is 18.2 / 200 = 0.091 s between bursts, and 18.2
    // particle-seconds every 0.091 s average out at 200 alive.
    constexpr double kParticleSecondsPerBurst = 26 * 0.7;
    parent.every("burst", Seconds{kParticleSecondsPerBurst / count}, [&parent] {
        // Finished bursts must remove themselves, or the parent would gather more and more of them
        // while the frames are timed.
        parent.add<ParticleSystem>({.at = {100 + rng().below(824), 100 + rng().below(568)}}, "ToolApplyParticle.plist")
            .setRemovesWhenFinished(true);
    });
}

Node& addBackdrop(Stage& stage) {
    // The layer narrows its children to 0.8 of their width. The picture's scale of 1.25 cancels
    // that across (0.8 x 1.25 = 1) and leaves it 1.25 times as tall.
    auto& layer = stage.scene().add<Layer>({.scale = {0.8f, 1}});
    layer.add<Sprite>({.at = kWindowCenter, .scale = 1.25f}, "MS_bg.png");
    return layer;
}

void benchBusyFrame() {
    Stage stage{{.draws = true}};
    Node& layer = addBackdrop(stage);
    layer.add<Sprite>({.at = kWindowCenter}, "Complete_PopupBg.png");
    addSprites(layer, 300);
    addParticles(layer, 200);
    reportFrames("backdrop, dimmer, 300 sprites, 200 particles", stage);
}

void benchSpotlight() {
    Stage stage{{.draws = true}};
    Node& layer = addBackdrop(stage);
    addSprites(layer, 150);
    // The spot is handed to the clipping node as its shape and is not itself added to the layer.
    // With Keep::Outside the dimmer shows everywhere but there.
    const auto spot = std::make_shared<Sprite>("CommonPanel_ItemNoSpace.png");
    spot->setPosition(kWindowCenter);
    spot->setScale(3);
    layer.add<ClippingNode>({}, spot, ClippingNode::Keep::Outside)
        .add<Sprite>({.at = kWindowCenter}, "Complete_PopupBg.png");
    reportFrames("backdrop, 150 sprites, dimmer with a spotlight", stage);
}

void benchTitle() {
    Game game{{.draws = true}};
    reportFrames("title screen", game);
}

}  // namespace

void benchEngine() {
    fmt::print("\nThe engine alone\n");
    benchBusyFrame();
    benchSpotlight();
    benchTitle();
}

}  // namespace parvola

/// With a part's name, only that part; `openings NAME` opens only the popups whose name holds NAME.
int main(int argc, char** argv) try {
    // Comes before any part runs, so that their allocations are made under the tuned settings.
    parvola::tuneAllocatorForDrawing();
    fmt::print("Frames are 1280 x 720, drawn off screen.\n");
    const std::string_view only = argc > 1 ? argv[1] : "";
    const std::string_view popups = argc > 2 ? argv[2] : "";
    // Memory first, while nothing else has been loaded into the process.
    for (const auto& [name, part] : {std::pair<std::string_view, std::function<void()>>{"memory", parvola::benchMemory},
                                     {"engine", parvola::benchEngine},
                                     {"play", parvola::benchPlay},
                                     {"openings", [popups] { parvola::benchOpenings(popups); }},
                                     {"start", parvola::benchStart}}) {
        // The part's name must match in full, while the popup filter matches within a name. An
        // unknown part runs nothing and still ends with success.
        if (only.empty() || only == name) part();
        // Pushes out a finished part's figures at once, even into a pipe or file, before the next
        // part starts.
        std::fflush(stdout);
    }
} catch (const std::exception& error) {
    // An exception from one part ends the whole run, and the parts after it are skipped. Exit code
    // 1 means that a part failed to run; a figure over its budget does not change the code.
    std::fputs(error.what(), stderr);
    return 1;
}
