/*
 * Translates the countdown to the next free tools between the minutes and seconds in `globals` and
 * one number of ticks, and keeps it in the store. 182 ticks stand for 03:00, 2 for 00:00 and 1 for
 * the state past zero, marked by a negative minute. `saveToolsClock` writes the countdown in both
 * forms, but `savedToolsClock` reads back only the moment and the ticks.
 */
#include "state/tools_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/base/saturated.h"
#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {
namespace {

constexpr int kSecondsPerMinute = 60;
/// The two ticks that show 03:00 once the countdown has reached 00:00.
constexpr int kTicksAfterZero = 2;

long long secondsSince1970() {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

}  // namespace

int toolsTicksToGo() {
    if (globals.MinuteCoin < 0) return 1;
    // In a wider type: the countdown may come from a save from before the moment was kept, with any numbers in it.
    const long long ticks = static_cast<long long>(globals.MinuteCoin) * kSecondsPerMinute + globals.SecondCoin;
    // 01:30 gives 90 + 2 = 92 ticks.
    return std::clamp(saturated(ticks + kTicksAfterZero), 1, kToolsPeriod);
}

void setToolsTicksToGo(int ticks) {
    ticks = std::clamp(ticks, 1, kToolsPeriod);
    if (ticks == 1) {
        globals.MinuteCoin = -1;
        globals.SecondCoin = 0;
        return;
    }
    // At least 2 ticks are left here, so neither part turns negative: 92 gives 90, thus 01:30.
    const int beforeZero = ticks - kTicksAfterZero;
    globals.MinuteCoin = beforeZero / kSecondsPerMinute;
    globals.SecondCoin = beforeZero % kSecondsPerMinute;
}

void saveToolsClock() {
    const std::tm time = localTime();
    const int minute = time.tm_sec < globals.SecondCoin ? time.tm_min - 1 : time.tm_min;
    const int second = std::abs(time.tm_sec - globals.SecondCoin);
    store().setInt(keys::kToolsClockHour, time.tm_hour);
    store().setInt(keys::kToolsClockMinute, minute);
    store().setInt(keys::kToolsClockSecond, second);
    store().setInt(keys::kToolsMinutesLeft, globals.MinuteCoin);
    store().setInt(keys::kToolsSecondsLeft, globals.SecondCoin);
    store().setString(keys::kToolsClockSavedAt, std::to_string(secondsSince1970()));
    store().setInt(keys::kToolsClockSecondsToGo, toolsTicksToGo());
    logDebug("{} , {}", time.tm_sec, globals.SecondCoin);
    logDebug("{} : {}", minute, second);
}

std::optional<SavedToolsClock> savedToolsClock() {
    const std::string savedAt = store().getString(keys::kToolsClockSavedAt);
    char* end = nullptr;
    const long long moment = std::strtoll(savedAt.c_str(), &end, 10);
    // An empty string also ends the parse at its end, hence the separate test. Text after the
    // digits rejects the save.
    if (savedAt.empty() || *end != '\0') return std::nullopt;
    return SavedToolsClock{.savedAt = moment,
                           .ticksToGo = std::clamp(store().getInt(keys::kToolsClockSecondsToGo), 1, kToolsPeriod)};
}

}  // namespace parvola
