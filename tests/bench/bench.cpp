// Prints the speed figures, each beside its budget. It judges nothing: the figures depend on the machine.

#include <fmt/core.h>

#include <algorithm>

#include "engine/widgets/clipping_node.h"
#include "engine/widgets/particle_system.h"
#include "kit/routes.h"
#include "state/shop_tables.h"
#include "support/game.h"
#include "support/process.h"
#include "support/shop4_player.h"

namespace parvola {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 1000;
constexpr int kStarts = 5;

double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds{std::chrono::steady_clock::now() - start}.count();
}

void report(std::string_view what, std::vector<double> times, double budget) {
    std::ranges::sort(times);
    const bool many = times.size() >= 100;
    const double high = many ? times[times.size() * 99 / 100] : times.back();
    fmt::print("{:<50} median {:6.1f} ms   {} {:6.1f} ms   budget {:3.0f} ms{}\n", what, times[times.size() / 2],
               many ? "p99" : "max", high, budget, high > budget ? "   OVER" : "");
}

double timeOfDrawnFrame(Stage& stage) {
    return timeOf([&] {
        stage.advance(kFrame);
        stage.window().draw(director());
        stage.window().waitUntilDrawn();
    });
}

void reportFrames(std::string_view what, Stage& stage) {
    std::vector<double> times(kWarmUpFrames + kMeasuredFrames);
    std::ranges::generate(times, [&] { return timeOfDrawnFrame(stage); });
    report(what, {times.begin() + kWarmUpFrames, times.end()}, 12);
}

void addSprites(Node& parent, int count) {
    constexpr std::array kPictures{"CommonPanel_ItemNoSpace.png", "CommonPanel_ItemNoSpace2.png", "particle_star.png"};
    for (int i = 0; i < count; ++i) {
        parent.add<Sprite>({.at = {rng().below(1280) - 128, rng().below(768)}}, kPictures.at(i % kPictures.size()))
            .run(forever(rotateBy(4s, 360)));
    }
}

/// Bursts in turn, so that as many as asked for are alive on average.
void addParticles(Node& parent, int count) {
    constexpr double kParticleSecondsPerBurst = 26 * 0.7;
    parent.every("burst", Seconds{kParticleSecondsPerBurst / count}, [&parent] {
        parent.add<ParticleSystem>({.at = {100 + rng().below(824), 100 + rng().below(568)}}, "ToolApplyParticle.plist")
            .setRemovesWhenFinished(true);
    });
}

Node& addBackdrop(Stage& stage) {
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

/// A full parlour at work: the test player serves a busy level while the frames are timed.
void benchShop4() {
    Game game{{.draws = true, .shop = 4, .level = 30}};
    for (const ItemRow& row : shopTable(4).items) Parvola_4_Config.SetUnlockedItemLevel(row.item, 0);
    goTo(Route::Shop);
    game.advance(kFrame);
    openTheShop(game);
    Shop4Player player{game, shop4Of(game)};
    for (int moment = 0; moment < 200; ++moment) {
        player.act();
        game.advance(150ms);
    }
    std::vector<double> times;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        if (frame % 9 == 0) player.act();
        times.push_back(timeOfDrawnFrame(game));
    }
    report("shop 4 in full play", {times.begin() + kWarmUpFrames, times.end()}, 12);
}

void benchStart() {
    std::vector<double> firstFrames;
    std::vector<double> loadings;
    std::vector<double> titles;
    for (int i = 0; i < kStarts; ++i) {
        const TempFolder programData;
        const auto launch = std::chrono::steady_clock::now();
        if (Process program = startParvola(programData.path()); program.waitForOutput("first frame shown")) {
            firstFrames.push_back(Milliseconds{std::chrono::steady_clock::now() - launch}.count());
        } else {
            throw std::runtime_error(program.output());
        }

        const TempFolder data;
        Game game{{.draws = true, .dataFolder = data.path(), .staysOnSplash = true}};
        game.draw();
        game.advance(1s - kFrame);
        loadings.push_back(timeOf([&] { game.advance(kFrame); }));
        titles.push_back(timeOfDrawnFrame(game));
    }
    report("launch to first frame", firstFrames, 500);
    report("first run's loading step, saved to disk", loadings, 100);
    report("first drawing of the title screen", titles, 250);
}

}  // namespace
}  // namespace parvola

int main() try {
    parvola::tuneAllocatorForDrawing();
    fmt::print("Frames are 1280 x 720, drawn off screen.\n");
    parvola::benchBusyFrame();
    parvola::benchSpotlight();
    parvola::benchTitle();
    parvola::benchShop4();
    parvola::benchStart();
} catch (const std::exception& error) {
    std::fputs(error.what(), stderr);
    return 1;
}
