#include "state/calendar.h"

#include <chrono>

#include "engine/services/store.h"

namespace parvola {

int calendarDay(const std::tm& local) {
    using namespace std::chrono;
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

bool isNewDay(const std::tm& local, const char* dayOfMonthKey, const char* dateKey) {
    const int kept = store().getInt(dateKey);
    if (kept == 0) return store().getInt(dayOfMonthKey) != local.tm_mday;
    const int today = calendarDay(local);
    if (kept > today) keepDay(local, dayOfMonthKey, dateKey);
    return today > kept;
}

void keepDay(const std::tm& local, const char* dayOfMonthKey, const char* dateKey) {
    store().setInt(dayOfMonthKey, local.tm_mday);
    store().setInt(dateKey, calendarDay(local));
}

}  // namespace parvola
