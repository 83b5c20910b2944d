/*
 * Tells whether a daily thing is due by comparing dates counted in days, and keeps the last date
 * in the store. `putKeptDayRight` has to run before `isNewDay`, and `keepDay` after it, or the
 * same day counts as new again.
 */
#include "state/calendar.h"

#include <chrono>

#include "engine/services/store.h"

namespace parvola {

int calendarDay(const std::tm& local) {
    using namespace std::chrono;
    // `tm` counts years from 1900 and months from 0: 70, 0, 2 is 2 January 1970 and gives 1.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

bool isNewDay(const std::tm& local, const DayKeys& keys) {
    const std::optional<int> kept = store().findInt(keys.date);
    if (!kept) return store().getInt(keys.dayOfMonth) != local.tm_mday;
    return calendarDay(local) > *kept;
}

void putKeptDayRight(const std::tm& local, const DayKeys& keys) {
    const int today = calendarDay(local);
    const std::optional<int> kept = store().findInt(keys.date);
    if (!kept) {
        // `isNewDay` still finds no date here, so it goes by the day of the month.
        store().setInt(keys.date, isNewDay(local, keys) ? today - 1 : today);
    } else if (static_cast<long long>(*kept) - today > kDaysAheadWaitedOut) {
        keepDay(local, keys);
    }
}

void keepDay(const std::tm& local, const DayKeys& keys) {
    store().setInt(keys.dayOfMonth, local.tm_mday);
    store().setInt(keys.date, calendarDay(local));
}

}  // namespace parvola
