#pragma once

#include <string_view>

namespace Quindle {

struct ChapterConfig;

// Lifetime counters and flags, in the save document's group "statistics". What is missing reads as
// 0 or false. Nothing here saves the document.
class MyStatisticsHelper {
 public:
  static constexpr const char* kGroupStatistics = "statistics";

  static int GetNumber(std::string_view key);
  static void SetNumber(std::string_view key, int number);
  static void AppendNumber(std::string_view key, int number = 1);

  // Not-a-number when something else is stored; appending to that starts from 0.
  static double GetDouble(std::string_view key);
  static void SetDouble(std::string_view key, double number);
  static void AppendDouble(std::string_view key, double number);

  static bool GetBool(std::string_view key);
  static void SetBool(std::string_view key, bool number);

  static void AppendPlayLevelTime(float second);
  // In whole minutes.
  static int GetPlayLevelTime();

  // On how many different days the game was played.
  static int PlayDailyNumber();
  // Counts the day and drops the daily counters, if the date is not that of the last call.
  static void StartStatistics();

  // Notes that the player is here now, and says whether the last time was more than ten days ago,
  // which earns the return package.
  static bool TakeReturnPackageDue();
  // The popup queue's step that hands it out; defined in flow/hub/.
  static bool ShowReturePackage(const ChapterConfig& chapter_config);
};

}  // namespace Quindle
