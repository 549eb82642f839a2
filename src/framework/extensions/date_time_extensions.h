#pragma once

#include <string>

#include "framework/lumbrix.h"

// Weeks, and dates as fixed texts.
namespace Lumbrix::DateTimeExtensions {

// The midnight at which this week began.
DateTime WeekStartSunday(DateTime today);
DateTime WeekStartMonday(DateTime today);
// Weeks run from Monday; those of 30 December 2019 and 6 January 2020 are both number 1.
int WeekNumber(DateTime today);

std::string ToShortDateString2(DateTime date_time);  // 2024-03-09
std::string ToLongHourString(DateTime date_time);    // 17-05-00-250
std::string ToLongDateString2(DateTime date_time);   // 2024-03-09 17:05:00

}  // namespace Lumbrix::DateTimeExtensions
