#pragma once

#include <ctime>

namespace parvola {

/// Where a daily thing keeps the day it last came.
struct DayKeys {
    /// The day of the month: all that a save from before the date was kept holds, and still written for its sake.
    const char* dayOfMonth;
    /// The date, in days since 1970.
    const char* date;
    /// The latest date that was kept while the clock stood far behind it, and was replaced by the clock's.
    const char* setAside;
};

/// How far a kept date may lie ahead of the clock and still be waited out: a time zone crossed, or a clock put
/// right after a small error. Further ahead, the clock was wrong when the date was kept.
constexpr int kDaysAheadWaitedOut = 2;

/// The local date as a count of days since 1 January 1970, so that a later day is always a greater number, across
/// the end of a month or a year.
int calendarDay(const std::tm& local);
/// Whether `local` is a new day: a date later than the kept one, and not within the days waited out before a date
/// that was set aside, so that setting a clock back and forward again gives nothing. A save from before the date was
/// kept goes by the day of the month. Reads only.
bool isNewDay(const std::tm& local, const DayKeys& keys);
/// A kept date more than `kDaysAheadWaitedOut` days later than `local` was kept by a wrong clock: it is set aside and
/// today's is kept, offering nothing today, so that the dailies come again tomorrow and not years from now.
void setAsideDateFarAhead(const std::tm& local, const DayKeys& keys);
/// Keeps the day of `local`.
void keepDay(const std::tm& local, const DayKeys& keys);

}  // namespace parvola
