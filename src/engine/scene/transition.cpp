/*
 * Each factory pairs a duration with a plain function that paints the black curtain for a given
 * degree of closure. The functions keep no state between frames, so the degrees may come in any
 * order, rising or falling.
 */
#include "engine/scene/transition.h"

#include <array>
#include <cmath>

#include "engine/scene/ease.h"
#include "engine/video/canvas.h"

namespace parvola {
namespace {

void drawFade(Canvas& canvas, float shut) {
    canvas.fill({{}, kWindowSize}, {}, kBlack.faded(static_cast<int>(shut * 255)));
}

void drawIris(Canvas& canvas, float shut) {
    constexpr int kSegments = 96;
    const Size pixels = canvas.pixelSize();
    // For 800 by 600 pixels this is 500 + 1. The spare pixel keeps the flat sides of the polygon
    // off the corners while the curtain is open.
    const float toCorner = distance({}, pixels.center()) + 1;
    const float opening = toCorner * (1 - sineInOut(shut));
    // Measured in pixels, so that it is round however the design grid is stretched.
    const Transform toWindow =
        Transform::placing(kWindowCenter, {kWindowSize.width / pixels.width, kWindowSize.height / pixels.height});
    const auto onCircle = [&](int segment, float radius) {
        return toWindow(Transform::placing({}, 1, 360.0f * static_cast<float>(segment) / kSegments)(Vec2{radius, 0}));
    };
    for (int i = 0; i < kSegments; ++i) {
        // One piece of a black ring, whose outer edge stays beyond the corners.
        canvas.fill(std::array{onCircle(i, opening), onCircle(i, toCorner + 2), onCircle(i + 1, toCorner + 2),
                               onCircle(i + 1, opening)},
                    kBlack);
    }
}

}  // namespace

Transition fadeThroughBlack(Seconds duration) { return {duration, drawFade}; }

Transition roundFade(Seconds duration) { return {duration, drawIris}; }

}  // namespace parvola
