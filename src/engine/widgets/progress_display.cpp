/*
 * Draws the part of a picture that stands for a percentage, as a polygon in unit coordinates: a
 * rectangle for the straight fills, a fan around the centre for the radial ones. The action
 * changes the percentage over time, and painting builds the polygon anew from it.
 */
#include "engine/widgets/progress_display.h"

#include <cmath>
#include <numbers>

#include "engine/video/canvas.h"

namespace parvola {
namespace {

using Fill = ProgressDisplay::Fill;

/// Where a clock hand leaves the unit square after this much of a turn; `sense` is 1 for clockwise, else -1.
Vec2 handTip(float turn, float sense) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{sense * std::sin(angle), std::cos(angle)};
    // Stretches the direction until its longer component is 0.5: an eighth of a turn clockwise
    // lands on the corner (1, 1).
    return Vec2{0.5f, 0.5f} + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

std::vector<Vec2> filledPart(Fill fill, float share) {
    if (fill == Fill::Rightwards) return {{0, 0}, {share, 0}, {share, 1}, {0, 1}};
    if (fill == Fill::Upwards) return {{0, 0}, {1, 0}, {1, share}, {0, share}};

    const float sense = fill == Fill::Clockwise ? 1 : -1;
    std::vector<Vec2> fan{{0.5f, 0.5f}, handTip(0, sense)};
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // The corners that the hand has passed keep the outline square. Clockwise at 0.5 gives the
        // centre, (0.5, 1), (1, 1), (1, 0) and (0.5, 0).
        if (corner < share) fan.push_back(handTip(corner, sense));
    }
    fan.push_back(handTip(share, sense));
    return fan;
}

}  // namespace

void ProgressDisplay::setPercentage(float percentage) {
    // Written so that a value that is not a number becomes 0 too.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressDisplay::paint(Canvas& canvas, const Transform& toWindow) const {
    if (percentage_ > 0)
        canvas.draw(picture(), toWindow, {.tint = tint(), .part = filledPart(fill_, percentage_ / 100)});
}

Action progressTo(Seconds duration, float percentage) {
    return tween(duration, linear, [percentage](Node& node) {
        auto& display = dynamic_cast<ProgressDisplay&>(node);
        return [percentage, &display, start = display.percentage()](float t) {
            display.setPercentage(std::lerp(start, percentage, t));
        };
    });
}

}  // namespace parvola
