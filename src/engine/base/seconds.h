#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

namespace parvola {

using namespace std::chrono_literals;

/// Game time. Any chrono literal converts to it: `400ms`, `1s`, `0.45s`.
using Seconds = std::chrono::duration<double>;

/// Sums of frame times carry rounding errors; without the slack, 60 frames of 1/60 s could fall short of a second.
constexpr bool hasReached(Seconds elapsed, Seconds goal) { return elapsed + 100ns >= goal; }

/// A frame longer than this counts as this long, so that a stall does not skip the game ahead.
constexpr Seconds kLongestFrame = 100ms;

/// A frame time from outside, made one that the game can run on: between none and `kLongestFrame`, and none for one
/// that is not a number.
inline Seconds boundedFrameTime(Seconds measured) {
    if (std::isnan(measured.count()) || measured <= Seconds{}) return {};
    return std::min(measured, kLongestFrame);
}

}  // namespace parvola
