#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "solitaire/tutorial/tutorial_config.h"

namespace Quindle {

// A level's tutorial steps and how far the player has come. The steps that wait for a card to turn
// over stand outside that order. A step whose lesson the player has heard counts as absent.
class TutorialScript {
 public:
  TutorialScript() = default;
  explicit TutorialScript(std::string_view tutorial_content);

  // Moves on; absent past the end.
  std::optional<TutorialConfig> TakeNext();
  bool HasNext() const { return tutorial_number < tutorial_configs.size(); }
  // The step that is next, or null.
  const TutorialConfig* Next() const {
    return HasNext() ? &tutorial_configs[tutorial_number] : nullptr;
  }
  // The next step that is not of type `passed`, a kind that is taken at once on the way to the
  // next; or null.
  const TutorialConfig* NextPast(std::string_view passed) const;
  // The first step of that type that has not been started, or null.
  const TutorialConfig* FindAhead(std::string_view type) const;

  bool Watches(std::string_view card_content) const;
  // The first step that waits for that card; each is given once.
  std::optional<TutorialConfig> TakeWatched(std::string_view card_content);

 private:
  std::vector<TutorialConfig> tutorial_configs;
  std::vector<TutorialConfig> poker_configs;
  size_t tutorial_number = 0;
};

}  // namespace Quindle
