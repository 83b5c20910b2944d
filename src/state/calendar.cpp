#include "state/calendar.h"

#include <algorithm>
#include <chrono>

#include "engine/services/store.h"

namespace parvola {

int calendarDay(const std::tm& local) {
    using namespace std::chrono;
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

namespace {

/// Days from `from` to `to`, in a type that a tampered date cannot overflow.
long long daysBetween(int from, int to) { return static_cast<long long>(to) - from; }

}  // namespace

bool isNewDay(const std::tm& local, const DayKeys& keys) {
    const int kept = store().getInt(keys.date);
    if (kept == 0) return store().getInt(keys.dayOfMonth) != local.tm_mday;
    const int today = calendarDay(local);
    const long long toSetAside = daysBetween(today, store().getInt(keys.setAside));
    const bool waitingOutSetAside = toSetAside >= 0 && toSetAside <= kDaysAheadWaitedOut;
    return today > kept && !waitingOutSetAside;
}

void setAsideDateFarAhead(const std::tm& local, const DayKeys& keys) {
    const int kept = store().getInt(keys.date);
    if (kept == 0 || daysBetween(calendarDay(local), kept) <= kDaysAheadWaitedOut) return;
    store().setInt(keys.setAside, std::max(kept, store().getInt(keys.setAside)));
    keepDay(local, keys);
}

void keepDay(const std::tm& local, const DayKeys& keys) {
    store().setInt(keys.dayOfMonth, local.tm_mday);
    store().setInt(keys.date, calendarDay(local));
}

}  // namespace parvola
