#include "solitaire/tutorial/tutorial_script.h"

#include <algorithm>

namespace Quindle {

TutorialScript::TutorialScript(std::string_view tutorial_content) {
  for (TutorialConfig& step : TutorialConfig::Parse(tutorial_content)) {
    const bool watched = step.tutorial_type == TutorialType::poker_desk_visable_type;
    (watched ? poker_configs : tutorial_configs).push_back(std::move(step));
  }
}

std::optional<TutorialConfig> TutorialScript::TakeNext() {
  if (tutorial_number == tutorial_configs.size()) return std::nullopt;
  return tutorial_configs[tutorial_number++];
}

const TutorialConfig* TutorialScript::FindAhead(std::string_view type) const {
  for (size_t i = tutorial_number; i < tutorial_configs.size(); ++i) {
    if (tutorial_configs[i].tutorial_type == type) return &tutorial_configs[i];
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
  TutorialConfig step = std::move(*found);
  poker_configs.erase(found);
  return step;
}

}  // namespace Quindle
