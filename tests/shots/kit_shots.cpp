#include "engine/widgets/button.h"
#include "engine/widgets/clipping_node.h"
#include "engine/widgets/progress_display.h"
#include "engine/widgets/skeleton.h"
#include "kit/effects.h"
#include "kit/routes.h"
#include "kit/texts.h"
#include "support/game.h"
#include "support/sample_popup.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

void addLabels(Node& board) {
    constexpr Color kInk{123, 12, 16};
    auto row = [&board, y = 700](const char* text, const TextStyle& style) mutable {
        board.add<Label>({.at = {130, y}}, text, style);
        y -= 85;
    };
    row("Insufficient Coins", {.font = "comicbd_0.ttf", .size = 40, .color = kInk, .outline = {kWhite, 2}});
    row("Quick! +1", {.font = "ARLRDBD.TTF", .size = 40, .color = {147, 250, 43}, .outline = {kBlack, 2}});
    row("Rate us, jolly bold", {.font = "arialbd.ttf", .size = 36, .shadow = {{2, -2}}, .bold = true});
    row("You do not have enough coins to complete this purchase",
        {.font = "comicbd_0.ttf", .size = 40, .box = {450, 78}});
    row("Выбор языка", {.font = kSystemFont, .size = 40, .outline = {kInk, 3}});
    row("İ Şehir Ödülü, Écran", {.font = kSystemFont, .size = 40, .outline = {kInk, 3}});
}

void addCustomers(Node& board) {
    for (int x = 480; const char* animation : {"Idle", "Idle_EB", "Walk", "Happy"}) {
        board.add<Skeleton>({.at = {x, 270}, .scale = 0.8f}, "Woman-1.json", "Woman-1.atlas").play(animation);
        x += 170;
    }
}

void addWidgets(Node& board) {
    for (int x = 480; const Fill fill : {Fill::Rightwards, Fill::Upwards, Fill::Clockwise, Fill::Anticlockwise}) {
        board.add<ProgressDisplay>({.at = {x, 700}}, "CWF_close-button.png", fill).setPercentage(65);
        x += 100;
    }
    board.add<Button>({.at = {1000, 700}, .scale = 0.7f}, ButtonPictures{"MS_Play.png"}).setEnabled(false);
    const auto star = std::make_shared<Sprite>("particle_star.png");
    star->setScale(4);
    board.add<ClippingNode>({.at = {520, 520}}, star).add<Sprite>({}, "MS_title.png");
}

}  // namespace

TEST(Shots, kit) {
    Game game{{.draws = true}};
    game.find("MS_title.png")->hide();
    game.find("MS_Play.png")->hide();
    Node& board = game.scene().add<SamplePopup>().content();
    board.parent()->setScaleX(0.8f);
    addLabels(board);
    addCustomers(board);
    addWidgets(board);
    game.advance(2.8s);
    PlayParticleToolComplete(board, {980, 500}, false);
    game.advance(200ms);
    noSpaceShow(board.add<Node>({.at = {700, 480}}), true, 1);
    noSpaceShow(board.add<Node>({.at = {790, 480}}), true, 2);
    game.screenshot("kit");
}

TEST(Shots, round_fade) {
    Game game{{.draws = true}};
    goTo(Route::Title, roundFade(1s));
    game.advance(280ms);
    game.screenshot("round_fade");
}

}  // namespace parvola
