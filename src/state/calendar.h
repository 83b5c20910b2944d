#pragma once

#include <ctime>

#include "state/keys.h"

namespace parvola {

/// Where a daily thing keeps the day it last came.
struct DayKeys {
    /// The day of the month: all that a save from before the date was kept holds, and still written for its sake.
    const char* dayOfMonth;
    /// The date, in days since 1970. Its absence, not any value, tells a save that kept none.
    const char* date;
};

constexpr DayKeys kDailyRewardDays{.dayOfMonth = keys::kDailyRewardDay, .date = keys::kDailyRewardDate};
constexpr DayKeys kChallengeDrawDays{.dayOfMonth = keys::kChallengeDrawDay, .date = keys::kChallengeDrawDate};

/// How far a kept date may lie ahead of the clock and still be waited out: a time zone crossed, or a clock put
/// right after a small error. Further ahead, the clock was wrong when the date was kept.
constexpr int kDaysAheadWaitedOut = 2;

/// The local date as a count of days since 1 January 1970, so that a later day is always a greater number, across
/// the end of a month or a year.
int calendarDay(const std::tm& local);
/// Whether `local` is a new day: a date later than the kept one. A save that kept no date goes by the day of the
/// month. Reads only.
bool isNewDay(const std::tm& local, const DayKeys& keys);
/// Puts the kept date right before it is asked about. A save that kept no date learns one that its day of the month
/// agrees with: today's, or yesterday's where today is new to it. A date more than `kDaysAheadWaitedOut` days ahead
/// of `local` was kept by a wrong clock and gives way to today's, offering nothing today, so that the dailies come
/// again on the next date and not years from now.
void putKeptDayRight(const std::tm& local, const DayKeys& keys);
/// Keeps the day of `local`.
void keepDay(const std::tm& local, const DayKeys& keys);

}  // namespace parvola
