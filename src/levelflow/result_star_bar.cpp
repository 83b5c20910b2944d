/*
 * Animates the star progress on the success board. A delayed fill moves the bar while a per-frame
 * check pops the earned markers it has passed, and the end of the fill pops the rest before
 * calling back.
 */
#include "levelflow/result_star_bar.h"

#include <algorithm>

#include "kit/effects.h"
#include "kit/sounds.h"

namespace parvola {
namespace {

constexpr std::array<float, ResultStarBar::kStars> kSlotsX{211, 316, 420};

// Scale is the only record of a pop: markers start at 0, and pop leaves 0 at once, so the next
// frame does not start it again.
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
        auto& slot = frame_.add<Sprite>({.at = {kSlotsX.at(i), 6}}, "SP_Star.png");
        markers_.at(i) = &slot.add<Sprite>({.at = {14, 14}, .scale = 0}, "SP_StarFill.png");
    }
    frame_.add<Sprite>({.at = {-2, 20}}, "SP_ProgressCoin.png");
}

void ResultStarBar::fill(float percentage, int stars, std::function<void()> filled) {
    // Stored before the bar moves, since popPassedStars reads it on every frame; until then it is
    // 0 and no marker can pop.
    stars_ = stars;
    bar_.run(wait(4s), progressTo(1.5s, percentage), [this, filled = std::move(filled)] {
        isFilled_ = true;
        popPassedStars();
        filled();
    });
}

void ResultStarBar::popPassedStars() {
    // With 2 stars this visits markers 1 and 0; a count of 0 or less visits none.
    for (int i = std::min(stars_, kStars) - 1; i >= 0; --i) {
        Sprite& marker = *markers_.at(i);
        // A star stays earned when coins are lost after it filled, so the end of the fill shows it too.
        const bool passed = bar_.percentage() >= kStarShares.at(i) || isFilled_;
        if (passed && !hasPopped(marker)) pop(marker);
    }
}

}  // namespace parvola
