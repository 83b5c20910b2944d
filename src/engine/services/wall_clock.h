#pragma once

#include <chrono>
#include <ctime>
#include <functional>

namespace parvola {

using Moment = std::chrono::system_clock::time_point;
using WallClock = std::function<Moment()>;

/// The game's one source of the time of day.
Moment now();
std::tm localTime();

}  // namespace parvola
