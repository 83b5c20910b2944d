#include "levelflow/result_star_bar.h"

#include "kit/effects.h"
#include "kit/sounds.h"

namespace parvola {
namespace {

struct StarMark {
    float x;
    float percentage;
};

constexpr std::array<StarMark, ResultStarBar::kStars> kMarks{
    StarMark{.x = 211, .percentage = 50}, StarMark{.x = 316, .percentage = 75}, StarMark{.x = 420, .percentage = 100}};

bool hasPopped(const Sprite& star) { return star.scale() != 0; }

void pop(Sprite& star) {
    star.setScale(8);
    star.run(scaleTo(200ms, 1));
    star.run(wait(100ms), [&star] {
        AddParticle(star, "SuccessStarParticle.plist", star.center(), {.removesWhenFinished = true, .z = 10});
        Sound_StarFill();
    });
}

}  // namespace

ResultStarBar::ResultStarBar(Node& board)
    : frame_(board.add<Sprite>({.at = {531, 544 + 25}}, "SP_Progresss.png")),
      bar_(frame_.add<ProgressDisplay>({.at = {213, 18}}, "ProgressBarrr2.png", ProgressDisplay::Fill::Rightwards)) {
    for (int i = 0; i < kStars; ++i) {
        auto& slot = frame_.add<Sprite>({.at = {kMarks.at(i).x, 6}}, "SP_Star.png");
        stars_.at(i) = &slot.add<Sprite>({.at = {14, 14}, .scale = 0}, "SP_StarFill.png");
    }
    frame_.add<Sprite>({.at = {-2, 20}}, "SP_ProgressCoin.png");
}

void ResultStarBar::fill(float percentage, std::function<void()> filled) {
    bar_.run(wait(4s), progressTo(1.5s, percentage), std::move(filled));
}

void ResultStarBar::popPassedStars() {
    for (int i = kStars - 1; i >= 0; --i) {
        Sprite& star = *stars_.at(i);
        if (bar_.percentage() >= kMarks.at(i).percentage && !hasPopped(star)) pop(star);
    }
}

}  // namespace parvola
