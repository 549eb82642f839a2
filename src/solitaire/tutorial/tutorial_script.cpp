/*
 * Holds a level's steps in two lists: those that are taken in order, and those that wait for a
 * certain card. TakeNext walks the first with tutorial_number, from which NextPast and FindAhead
 * look ahead without moving it; TakeWatched removes from the second the step that it gives.
 */
#include "solitaire/tutorial/tutorial_script.h"

#include <algorithm>

#include "solitaire/tutorial/heard_lessons.h"

namespace Quindle {

TutorialScript::TutorialScript(std::string_view tutorial_content) {
  for (TutorialConfig& step : TutorialConfig::Parse(tutorial_content)) {
    const bool watched = step.tutorial_type == TutorialType::poker_desk_visable_type;
    (watched ? poker_configs : tutorial_configs).push_back(std::move(step));
  }
}

namespace {

// A step that gives a lesson which the player has heard is passed over.
bool Due(const TutorialConfig& step) {
  return step.lesson.empty() || !HeardLessons::Heard(step.lesson);
}

}  // namespace

std::optional<TutorialConfig> TutorialScript::TakeNext() {
  while (tutorial_number < tutorial_configs.size()) {
    // The number moves on before the lesson is checked, so a step passed over is not looked at
    // again.
    const TutorialConfig& step = tutorial_configs[tutorial_number++];
    if (Due(step)) return step;
  }
  return std::nullopt;
}

const TutorialConfig* TutorialScript::NextPast(std::string_view passed) const {
  // With steps of types A, A, B ahead and A passed, this gives B.
  for (size_t i = tutorial_number; i < tutorial_configs.size(); ++i) {
    if (tutorial_configs[i].tutorial_type != passed) return &tutorial_configs[i];
  }
  return nullptr;
}

const TutorialConfig* TutorialScript::FindAhead(std::string_view type) const {
  for (size_t i = tutorial_number; i < tutorial_configs.size(); ++i) {
    const TutorialConfig& step = tutorial_configs[i];
    if (step.tutorial_type == type && Due(step)) return &step;
  }
  return nullptr;
}

bool TutorialScript::Watches(std::string_view card_content) const {
  return std::ranges::any_of(
      poker_configs, [&](const TutorialConfig& step) { return step.Targets(card_content); });
}

std::optional<TutorialConfig> TutorialScript::TakeWatched(std::string_view card_content) {
  const auto found = std::ranges::find_if(
      poker_configs, [&](const TutorialConfig& step) { return step.Targets(card_content); });
  if (found == poker_configs.end()) return std::nullopt;
  // The step is moved out first because erase destroys it. One match goes at a time, so a second
  // step for the same card waits for the next call.
  TutorialConfig step = std::move(*found);
  poker_configs.erase(found);
  return step;
}

}  // namespace Quindle
