#include "engine/scene/ease.h"

#include <cmath>
#include <numbers>

namespace parvola {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // a tenth of the way beyond the target
constexpr float kElasticPeriod = 0.3f;

float backingUp(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

/// An ease that starts like `in` and ends like its mirror image.
float bothWays(float t, Ease in) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float linear(float t) { return t; }

float backIn(float t) { return backingUp(t, kOvershoot); }

float backOut(float t) { return 1 - backIn(1 - t); }

float backInOut(float t) {
    return bothWays(t, [](float half) { return backingUp(half, kOvershoot * 1.525f); });
}

float bounceOut(float t) {
    // One fall and three hops, each a quarter as high as the one before: parabolas about their peaks.
    const float x = t * 2.75f;
    const auto arc = [x](float peakAt, float height) { return 1 - height + (x - peakAt) * (x - peakAt); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

float elasticOut(float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kElasticPeriod); }

float elasticInOut(float t) {
    return bothWays(t, [](float half) { return 1 - elasticOut(1 - half); });
}

float sineInOut(float t) { return (1 - std::cos(kPi * t)) / 2; }

}  // namespace parvola
