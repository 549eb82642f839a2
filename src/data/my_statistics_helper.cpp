/*
 * Keeps statistics as loosely typed values in one group of the save document, with the getters
 * going through Read and the setters through Write. Two time stamps share that group:
 * StartStatistics compares its stamp by calendar date, while TakeReturnPackageDue measures the
 * time that has passed since its own. Both move their stamp on, so asking again soon gives a
 * different outcome.
 */
#include "data/my_statistics_helper.h"

#include <cmath>

#include "data/game_data_helper.h"
#include "data/my_daily_statistics_helper.h"
#include "framework/extensions/number_text.h"
#include "framework/helpers/my_system_helper.h"

namespace Quindle {
namespace {

constexpr const char* kPlayDaily = "play_daily";
constexpr const char* kReturnPackagePlayDaily = "return_package_play_daily";
constexpr const char* kPlayDailyNumber = "play_daily_number";
constexpr const char* kPlayLevelSecond = "play_level_second";
constexpr double kSecondsPerMinute = 60;
constexpr double kDaysAwayForPackage = 10;

JsonValue Read(std::string_view key) {
  return GameDataHelper::Get().GetGroupValue(MyStatisticsHelper::kGroupStatistics, key, 0);
}

void Write(std::string_view key, JsonValue value) {
  GameDataHelper::Get().SetGroupValue(MyStatisticsHelper::kGroupStatistics, key, std::move(value));
}

}  // namespace

int MyStatisticsHelper::GetNumber(std::string_view key) { return Read(key).AsInt(); }

void MyStatisticsHelper::SetNumber(std::string_view key, int number) { Write(key, number); }

void MyStatisticsHelper::AppendNumber(std::string_view key, int number) {
  // The sum is formed in double because two ints can overflow: 2147483647 + 1 is exact here.
  SetNumber(key, TruncateClamped<int>(static_cast<double>(GetNumber(key)) + number));
}

double MyStatisticsHelper::GetDouble(std::string_view key) { return Read(key).AsDouble(); }

void MyStatisticsHelper::SetDouble(std::string_view key, double number) { Write(key, number); }

void MyStatisticsHelper::AppendDouble(std::string_view key, double number) {
  // A not-a-number in the document would make every later save fail.
  const double stored = GetDouble(key);
  SetDouble(key, (std::isnan(stored) ? 0 : stored) + number);
}

bool MyStatisticsHelper::GetBool(std::string_view key) { return Read(key).AsBool(); }

void MyStatisticsHelper::SetBool(std::string_view key, bool number) { Write(key, number); }

void MyStatisticsHelper::AppendPlayLevelTime(float second) {
  AppendDouble(kPlayLevelSecond, second);
}

int MyStatisticsHelper::GetPlayLevelTime() {
  // Rounds to the nearest minute, and in the default rounding mode a half goes to the even one:
  // 100 seconds are 1.67 and give 2, 150 seconds are 2.5 and give 2 as well.
  return TruncateClamped<int>(std::nearbyint(GetDouble(kPlayLevelSecond) / kSecondsPerMinute));
}

int MyStatisticsHelper::PlayDailyNumber() { return GetNumber(kPlayDailyNumber); }

void MyStatisticsHelper::StartStatistics() {
  const DateTime now = MySystemHelper::Now();
  // The test is for a different date, not a later one, so a clock set back also counts as another
  // day.
  if (Read(kPlayDaily).ToDateTime().Date() == now.Date()) return;
  Write(kPlayDaily, now);
  AppendNumber(kPlayDailyNumber);
  MyDailyStatisticsHelper::ClearDailyData();
}

bool MyStatisticsHelper::TakeReturnPackageDue() {
  const DateTime now = MySystemHelper::Now();
  // Without a stored time the last visit is taken to be now, so the first call gives false and
  // merely starts the count.
  const DateTime last = Read(kReturnPackagePlayDaily).AsDateTime().value_or(now);
  // Moved on at every call, so a long absence is reported once and the caller must act on that
  // answer.
  Write(kReturnPackagePlayDaily, now);
  return (now - last).TotalDays() > kDaysAwayForPackage;
}

}  // namespace Quindle
