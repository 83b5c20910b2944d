#pragma once

#include <optional>

namespace parvola {

/// One period of the countdown in its ticks of a second: from 03:00 down to 00:00, then 03:00 twice, the second
/// of which pays.
constexpr int kToolsPeriod = 182;
constexpr int kToolsCountdownMinutes = 3;

/// The ticks that the countdown in `globals` has still to run, 1 to `kToolsPeriod`.
int toolsTicksToGo();
/// Sets the countdown in `globals` so that it has `ticks` to run.
void setToolsTicksToGo(int ticks);

/// Saves the countdown to the next free tools together with the time of day and the moment.
void saveToolsClock();

struct SavedToolsClock {
    long long savedAt = 0;  ///< seconds since 1970
    int ticksToGo = kToolsPeriod;
};
/// What the last save holds; nothing for a save from before the moment was kept.
std::optional<SavedToolsClock> savedToolsClock();

}  // namespace parvola
