#pragma once

#include "farm/rewards/reward_scene.h"

namespace Quindle {

// Follows every won dice level: a bar moves on towards the next chest, which a tap opens when it
// has been reached.
class DiceRewardScene final : public RewardScene {
 public:
  static Ref<DiceRewardScene> Open();

  // `play_level` is how many nodes were cleared before the win. `chest` is what the node just won
  // holds; without one, the table's is used.
  void StartReward(int play_level, Reward chest);
  void StartReward(int play_level);
  // Writes the title on an arc, one letter after another.
  Sequence CreateTitleLabel(const std::string& title);

 private:
  Routine GrowBar(int play_level, int goal);
  Routine OpenChest();
  void Collect();
  Ref<Node> Part(std::string_view path);

  Action next_tap;  // what a tap anywhere, or the back key, does once
};

}  // namespace Quindle
