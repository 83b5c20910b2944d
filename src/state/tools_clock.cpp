#include "state/tools_clock.h"

#include <cstdlib>

#include "engine/services/store.h"
#include "engine/services/wall_clock.h"
#include "state/globals.h"
#include "state/keys.h"

namespace parvola {

void saveToolsClock() {
    const std::tm time = localTime();
    store().setInt(keys::kToolsClockHour, time.tm_hour);
    store().setInt(keys::kToolsClockMinute, time.tm_sec < globals.SecondCoin ? time.tm_min - 1 : time.tm_min);
    store().setInt(keys::kToolsClockSecond, std::abs(time.tm_sec - globals.SecondCoin));
    store().setInt(keys::kToolsMinutesLeft, globals.MinuteCoin);
    store().setInt(keys::kToolsSecondsLeft, globals.SecondCoin);
}

}  // namespace parvola
