#pragma once

#include <chrono>

namespace parvola {

using namespace std::chrono_literals;

/// Game time. Any chrono literal converts to it: `400ms`, `1s`, `0.45s`.
using Seconds = std::chrono::duration<double>;

/// Sums of frame times carry rounding errors; without the slack, 60 frames of 1/60 s could fall short of a second.
constexpr bool hasReached(Seconds elapsed, Seconds goal) { return elapsed + 100ns >= goal; }

}  // namespace parvola
