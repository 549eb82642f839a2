// Cheats of time, language, progress and boosters.

#include <fmt/format.h>

#include "debug/panel/cheat_page.h"
#include "engine/core/scene_tree.h"
#include "farm/boosters/my_booster_helper.h"
#include "flow/my_quindle_helper.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/extensions/number_text.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/localization/language_config.h"
#include "framework/localization/localization_helper.h"
#include "framework/localization/ui_localization.h"
#include "platform/preferences.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// A text that is not a number leaves the time scale as it is.
void SetTimeScale(const std::string& text) {
  if (const std::optional<float> scale = ParseNumber<float>(text)) Time::SetScale(*scale);
}

// Turns the count into a span with the given unit, so 90 with FromMinutes adjusts the clock by 90
// minutes. One function thus serves all three clock controls.
void ShiftClock(TimeSpan (*unit)(double), int count) {
  MySystemHelper::AdjustServerTime(unit(count));
}

// Offers only the languages marked as supported. The title is what the dropdown shows; the file
// name is what SetLanguage receives.
std::vector<DebugDropdown> Languages() {
  std::vector<DebugDropdown> options;
  for (const LanguageItemConfig& language : LanguageConfig::GetLanguageConfig().configs) {
    if (language.support) options.push_back({language.file_name, language.title});
  }
  return options;
}

// The preference is stored first and the loaded texts are cleared next, so that the labels, told
// last to refresh, do not find the old language's texts.
void SetLanguage(const std::string& file_name) {
  GetHost().preferences().SetString(LanguageConfig::kPreference, file_name);
  LocalizationHelper::Clear();
  RootNode().Broadcast(&UILocalization::Refresh);
}

// Pairs each chapter's identifier, which JumpToChapter needs, with its title for the dropdown.
std::vector<DebugDropdown> Chapters() {
  std::vector<DebugDropdown> options;
  for (const ChapterConfig& chapter : MySolitaireHelper::chapter_configs()) {
    options.push_back({chapter.identifier, chapter.multi_language()});
  }
  return options;
}

// Restarts the application after the change, so that scenes already open do not go on with the old
// chapter.
void JumpToChapter(const std::string& identifier) {
  MySolitaireHelper::DebugChapter(identifier);
  MyQuindleHelper::ResetApplication();
}

// Applies to the current default chapter, whichever that is when the button is pressed, and then
// restarts in the same way as JumpToChapter.
void AddChapterStars(int stars) {
  MySolitaireHelper::UpdateChapterConfig(MySolitaireHelper::GetDefaultChapterConfig().identifier,
                                         stars);
  MyQuindleHelper::ResetApplication();
}

// The toast repeats the booster's name and the number entered, not the resulting total.
void AddBoosters(const char* booster, int number) {
  MyBoosterHelper::RecordBooster(booster, number, 0, true);
  MemoryStringExtensions::ShowAsToast(fmt::format("{} <color=green>{}</color>", booster, number));
}

}  // namespace

void CheatPage::WireGame() {
  // Captures a reference to the panel itself, since this CheatPage is gone by the time the button
  // is clicked. Capturing `this` would leave a dangling pointer.
  OnPress("HideButton", [panel = Ref(panel)] { panel->node().SetActive(false); });
  OnPress("RestAppButton", &MyQuindleHelper::ResetApplication);
  // The list is built once, while wiring, and so is the list of chapters below; later changes to
  // either configuration do not reach the dropdowns.
  OnChoice("Languages", Languages(), SetLanguage);

  OnText("TimeScale", SetTimeScale);
  // The unit is bound now, which leaves a function that takes just the typed count.
  OnNumber("ServerTime/minutes", std::bind_front(ShiftClock, &TimeSpan::FromMinutes));
  OnNumber("ServerTime/hours", std::bind_front(ShiftClock, &TimeSpan::FromHours));
  OnNumber("ServerTime/days", std::bind_front(ShiftClock, &TimeSpan::FromDays));

  OnNumber("PlayNumberButton", [](int level) { MySolitaireHelper::SetPlayLevel(level); });
  OnChoice("DebugChapter", Chapters(), JumpToChapter);
  OnNumber("ChapterStarButton", AddChapterStars);
  OnPress("PlayLevelsButton", &MySolitaireHelper::DebugLevelInfo);

  // Each booster's name is both the path of its control and the argument of AddBoosters, so a new
  // booster also needs a node of that name in the list.
  for (const char* booster : MyConstHelper::kBoosters) {
    OnNumber(booster, std::bind_front(AddBoosters, booster));
  }
  OnPress("ClearBoosterButton", &MyBoosterHelper::ClearBoosters);
}

}  // namespace Quindle
