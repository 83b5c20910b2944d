#pragma once

#include <ctime>

namespace parvola {

/// The local date as a count of days since 1 January 1970, so that a later day is always a greater number, across
/// the end of a month or a year.
int calendarDay(const std::tm& local);
/// Whether `local` is a new day: a date later than the one kept under `dateKey`. A kept date later than today, left by
/// a clock that was once set ahead, becomes today's at once and offers nothing, so that the dailies come again
/// tomorrow. A save from before the date was kept goes by the day of the month under `dayOfMonthKey`.
bool isNewDay(const std::tm& local, const char* dayOfMonthKey, const char* dateKey);
/// Keeps the day of `local` under both keys; the day of the month only for the file's sake.
void keepDay(const std::tm& local, const char* dayOfMonthKey, const char* dateKey);

}  // namespace parvola
