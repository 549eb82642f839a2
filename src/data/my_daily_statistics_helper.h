#pragma once

#include <string_view>

namespace Quindle {

// Counters of the current day, in the save document's group "statistics_daily". They last until the
// first visit to the hub on another day.
class MyDailyStatisticsHelper {
 public:
  static int GetNumber(std::string_view key);
  static void SetNumber(std::string_view key, int number);
  static void AppendNumber(std::string_view key);
  static void ClearDailyData();
};

}  // namespace Quindle
