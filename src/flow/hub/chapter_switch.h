#pragma once

#include <optional>
#include <string>

#include "farm/rewards/reward.h"

namespace Quindle {

struct ChapterConfig;

// The player's move from a finished chapter to the next. All that it means for the save happens in
// one step when it is made, so that nothing is lost if the game ends during the show that follows.
class ChapterSwitch {
 public:
  // Makes `next` the current chapter, carries the spare stars over, and owes the player the
  // finished chapter's reward unless they have had it.
  ChapterSwitch(const ChapterConfig& finished, const ChapterConfig& next);

  // Opens the new chapter's hub, with the reward over it.
  void ShowNewHub() const;

 private:
  std::string finished_name;
  std::optional<Reward> reward;
};

}  // namespace Quindle
