#include <array>
#include <utility>

#include "engine/widgets/label.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/skeleton.h"
#include "kit/effects.h"
#include "support/game.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

constexpr Vec2 kLeftEdge{0, 0.5f};
constexpr Vec2 kRightEdge{1, 0.5f};

TextStyle counter(float size) { return {.font = "ARLRDBD.TTF", .size = size, .outline = {kBlack, 1}}; }

/// A pale wall over the whole window, cut from the calm corner of the splash.
void addBackdrop(Scene& scene) {
    auto& wall = scene.add<Sprite>({.at = {512, 384}, .z = 50}, "Splash.png");
    wall.crop({{0, 0}, {96, 72}});
    wall.setScale({1024.0f / 96, 768.0f / 72});
}

void addCoinBar(Sprite& panel) {
    auto& bar = panel.add<Sprite>({.at = {166, 25}}, "PA_TopPanel_CP_BG.png");
    bar.add<ProgressDisplay>({.at = bar.center()}, "PA_TopPanel_CP_ProgressFill.png", Fill::Rightwards)
        .setPercentage(58);
    for (const auto& [x, filled] : {std::pair{105, 100}, {162, 45}, {218, 0}}) {
        auto& notch = bar.add<Sprite>({.at = {static_cast<float>(x), 20}}, "PA_TopPanel_CP_StarBackLine.png");
        auto& star = notch.add<Sprite>({.at = {6, 28}}, "PA_TopPanel_CP_StarBG.png");
        star.add<ProgressDisplay>({.at = star.center()}, "PA_TopPanel_CP_StarFill.png", Fill::Rightwards)
            .setPercentage(static_cast<float>(filled));
    }
    bar.add<Label>({.at = {15, 20}, .anchor = kLeftEdge}, "37", counter(25));
    auto& holder = bar.add<Sprite>({.at = {-10, 18}}, "PA_TopPanel_CP_CoinUP.png");
    holder.add<Sprite>({.at = {23, 24}}, "PA_TopPanel_CP_CoinUPCoin.png");
}

/// As a level hangs it from the top of the window, with its numbers written over it.
Sprite& addTopPanel(Node& layer) {
    auto& panel = layer.add<Sprite>({.at = {407, 780}, .anchor = {0.5f, 1}}, "PA_TopPanel_BG.png");
    panel.add<Sprite>({.at = {369, -22}, .z = -1}, "M_Timer_Music_BG.png");
    addCoinBar(panel);

    auto& customers = panel.add<Sprite>({.at = {394, 25}}, "PA_TopPanel_CustomerBG.png");
    customers.add<Label>({.at = {82, 20}, .anchor = kRightEdge}, "07/", counter(30));
    customers.add<Label>({.at = {82, 20}, .anchor = kLeftEdge}, "12", counter(30));

    auto& music = panel.add<Sprite>({.at = {517, 22}}, "PA_TopPanel_MusicBG.png");
    music.add<Label>({.at = {59, 22}, .anchor = kLeftEdge}, "3", counter(40));
    auto& clock = panel.add<Sprite>({.at = {630, 22}}, "PA_TopPanel_ClockBG.png");
    clock.add<Label>({.at = {59, 22}, .anchor = kLeftEdge}, "2", counter(40));

    auto& timer = panel.add<Sprite>({.at = {755, 22}}, "PA_TopPanel_TimerBG.png");
    timer.add<Label>({.at = {94, 26}, .anchor = kRightEdge}, "01:", counter(30));
    timer.add<Label>({.at = {94, 26}, .anchor = kLeftEdge}, "45", counter(30));

    auto& notes = panel.add<Sprite>({.at = {369, 11}}, "M_Timer_Music_1.png");
    notes.run(forever(animate({"M_Timer_Music_1.png", "M_Timer_Music_2.png", "M_Timer_Music_3.png"}, 150ms)));
    return panel;
}

/// Three customers, each waiting less patiently than the last; the first has been served.
void addBubbles(Node& layer) {
    struct Waiting {
        float x;
        const char* bar;
        float patience;
    };
    constexpr std::array kCustomers{
        Waiting{40, "CommonPanel_Customer_ThinkingPanel_ProgressBar.png", 80},
        Waiting{370, "CommonPanel_Customer_ThinkingPanel_ProgressBar_Yellow.png", 60},
        Waiting{700, "CommonPanel_Customer_ThinkingPanel_ProgressBar_Red.png", 30},
    };
    for (const Waiting& customer : kCustomers) {
        layer.add<Skeleton>({.at = {customer.x + 60, 280}, .scale = 0.8f}, "Woman-1.json", "Woman-1.atlas")
            .play("Idle");
        auto& bubble = layer.add<Sprite>({.at = {customer.x + 150, 470}, .anchor = {0.02f, 0.19f}},
                                         "CommonPanel_Customer_ThinkingPanel.png");
        auto& back = bubble.add<Sprite>({.at = {125, 125}}, "CommonPanel_Customer_ThinkingPanel_ProgressBack.png");
        back.add<ProgressDisplay>({.at = {back.size().width / 2 + 1, back.size().height / 2}}, customer.bar,
                                  Fill::Upwards)
            .setPercentage(customer.patience);
        if (&customer == kCustomers.data()) {
            bubble.add<Sprite>({.at = {65, 125}, .scale = 1.4f}, "CommonCoinOnDesk.png");
            bubble.add<ProgressDisplay>({.at = {65, 125}}, "Tick.png", Fill::Rightwards).setPercentage(100);
        } else {
            bubble.add<Sprite>({.at = {65, 175}, .scale = 1.2f}, "CommonCoinOnDesk.png");
            bubble.add<ProgressDisplay>({.at = {65, 175}}, "Tick.png", Fill::Rightwards).setPercentage(55);
            bubble.add<Sprite>({.at = {65, 75}, .scale = 1.2f}, "CommonCoinOnDesk.png");
        }
    }
}

void addSignAndHand(Node& layer) {
    auto& sign = layer.add<Sprite>({.at = {1040, 560}, .anchor = {0.5f, 1}, .rotation = -5}, "SOC_ShopStatus_O.png");
    sign.add<Label>(
        {.at = {104, 50}}, "Open",
        TextStyle{.font = "Arial Rounded MT Bold.ttf", .size = 50, .outline = {kBlack, 2}, .box = {150, 100}});
    layer.add<Sprite>({.at = {508, 730}, .anchor = {0.23f, 1}}, "IndicationHand.png");
}

/// Coins of every size that they are shown at, and each burst of the level a moment after it began.
void startEffects(Node& layer) {
    for (int x = -40; const float scale : {0.5f, 1.0f, 1.5f, 2.0f}) {
        layer.add<Sprite>({.at = {static_cast<float>(x), 60}, .scale = scale}, "CommonCoinOnDesk.png");
        x += static_cast<int>(60 * scale);
    }
    auto& flying = layer.add<Sprite>({.at = {260, 40}, .z = 1}, "CommonCoinOnDesk.png");
    AddParticle(flying, "CoinGenTail.plist", flying.center(), {.z = -1});
    flying.run(moveBy(1s, {400, 160}));

    AddParticle(layer, "CoinGenParticleRound.plist", {200, 200});
    AddParticle(layer, "CoinGenParticle.plist", {520, 170});
    layer.add<Label>({.at = {820, 120}}, "Quick! +1",
                     TextStyle{.font = "ARLRDBD.TTF", .size = 40, .color = {147, 250, 43}, .outline = {kBlack, 2}});
    AddParticle(layer, "SmallTextParticle.plist", {820, 120}, {.z = -1});
    AddParticle(layer, "openCloseBoardParticle.plist", {1040, 410}, {.stopped = true}).restart();
    // Over the second star of the coin bar: the panel's corner, the bar's corner, the star.
    AddParticle(layer, "SuccessStarParticle.plist", Vec2{67, 716} + Vec2{41, 5} + Vec2{162, 31});
}

}  // namespace

TEST(Shots, play_art) {
    Game game{{.draws = true}};
    addBackdrop(game.scene());
    auto& layer = game.scene().add<Layer>({.z = 60});
    layer.setScaleX(0.8f);
    addTopPanel(layer);
    addBubbles(layer);
    addSignAndHand(layer);
    game.advance(1s);
    startEffects(layer);
    game.advance(250ms);
    game.screenshot("play_art");
}

}  // namespace parvola
