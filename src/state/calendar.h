#pragma once

#include <ctime>

namespace parvola {

/// The local date as a count of days since 1 January 1970, so that a later day is always a greater number, across
/// the end of a month or a year.
int calendarDay(const std::tm& local);
/// Whether `local` is a new day: its day of the month differs from the one kept under `dayOfMonthKey`, and it is
/// later than the date kept under `dateKey`. A clock that is set back finds no new day until it has passed the kept
/// date again; a save from before the date was kept goes by the day of the month alone.
bool isNewDay(const std::tm& local, const char* dayOfMonthKey, const char* dateKey);
/// Keeps the day of `local` under both keys.
void keepDay(const std::tm& local, const char* dayOfMonthKey, const char* dateKey);

}  // namespace parvola
