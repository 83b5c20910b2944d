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
/// The moment that a local date and time of day name, with daylight saving worked out for that date.
Moment fromLocalTime(std::tm local);

}  // namespace parvola
