/*
 * Keeps whole numbers in a group of their own in the save document, so that one ClearValue drops
 * them together.
 */
#include "data/my_daily_statistics_helper.h"

#include "data/game_data_helper.h"
#include "framework/extensions/number_text.h"

namespace Quindle {
namespace {

constexpr const char* kDailyData = "statistics_daily";

}  // namespace

int MyDailyStatisticsHelper::GetNumber(std::string_view key) {
  return GameDataHelper::Get().GetGroupValue(kDailyData, key).AsInt();
}

void MyDailyStatisticsHelper::SetNumber(std::string_view key, int number) {
  GameDataHelper::Get().SetGroupValue(kDailyData, key, number);
}

void MyDailyStatisticsHelper::AppendNumber(std::string_view key) {
  // Adding 1.0 makes the sum a double, where the largest int plus one is exact instead of an
  // overflow.
  SetNumber(key, TruncateClamped<int>(GetNumber(key) + 1.0));
}

void MyDailyStatisticsHelper::ClearDailyData() { GameDataHelper::Get().ClearValue(kDailyData); }

}  // namespace Quindle
