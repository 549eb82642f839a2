/*
 * Decides whether to ask for a rating in a chapter and records the outcome in the save.
 * StartRateApp checks the stored flags first and the configured chapter list last, then opens
 * RateScene, whose callback stores the answer.
 */
#include "liveops/rate/my_rate_app_helper.h"

#include "data/game_data_helper.h"
#include "framework/extensions/string_extension.h"
#include "liveops/rate/rate_scene.h"
#include "services/platform/platform_helper.h"
#include "solitaire/configs/chapter_config.h"

namespace Quindle {
namespace {

constexpr const char* kGroup = "rate_game";
constexpr const char* kEvaluated = "evaluated";
constexpr const char* kLastChapterConsidered = "rate_level";

// The setting is a list separated by '#': "3#8#15" names chapters 3, 8 and 15.
bool IsListed(int chapter_dex) {
  const std::string listed = PlatformHelper::ReadConfig("rate_game_levels").value_or("");
  return std::ranges::any_of(StringExtension::Split(listed, '#'), [&](const std::string& entry) {
    return StringExtension::TryReadSplit32(entry, 0) == chapter_dex;
  });
}

}  // namespace

bool MyRateAppHelper::StartRateApp(const ChapterConfig& chapter_config) {
  GameDataHelper& data = GameDataHelper::Get();
  const int chapter = chapter_config.chapter_dex;
  if (data.GetGroupValue(kGroup, kEvaluated).AsBool()) return false;
  if (data.GetGroupValue(kGroup, kLastChapterConsidered).AsInt() >= chapter) return false;
  // Stored before the list is read, so a chapter is considered once whether listed or not. After
  // chapter 8, a call for chapter 3 returns false.
  data.SetGroupValue(kGroup, kLastChapterConsidered, chapter);
  if (!IsListed(chapter)) return false;

  RateScene::Open()->StartRate([](bool evaluated) {
    if (!evaluated) return;
    GameDataHelper::Get().SetGroupValue(kGroup, kEvaluated, true);
    GameDataHelper::Get().Save();
  });
  return true;
}

bool MyRateAppHelper::RateRewarding() {
  const std::string word = PlatformHelper::ReadConfig("reward_rate_game").value_or("");
  // " True " counts as true; a missing setting counts as false.
  return StringExtension::ToLower(StringExtension::Trim(word)) == "true";
}

}  // namespace Quindle
