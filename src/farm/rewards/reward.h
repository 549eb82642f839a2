#pragma once

#include <string>
#include <vector>

#include "farm/boosters/booster_config.h"

namespace Quindle {

// Boosters on their way to the player, who gets them when `Grant` is called: usually by the collect
// button of a popup.
//
// A plain list converts to a reward that is simply lost when it is never granted. That will not do
// once the save counts the reward as given (it was paid for, or may be had only once). Such a
// reward is made with `Owe`, just before the Save that records the fact:
//
//   const Reward chest = Reward::Owe(boosters);
//   data.SetValue("chest_opened", true);
//   data.Save();  // stores both or neither
//   popup->StartBoosters(chest, callback);
//
// It then reaches the inventory exactly once, whenever the process dies.
class Reward {
 public:
  Reward() = default;
  Reward(std::vector<BoosterConfig> boosters) : boosters(std::move(boosters)) {}

  // Notes the debt in the save document, without saving.
  static Reward Owe(std::vector<BoosterConfig> boosters);
  // Pays every debt that an earlier run, or a screen that is gone, left behind.
  static void GrantAllOwed();

  const std::vector<BoosterConfig>& Boosters() const { return boosters; }
  bool WasOwed() const { return !debt.empty(); }

  // Adds the boosters to the inventory and tells its listeners. An owed reward is granted only if
  // it is still owed, and is struck off and saved in the same step.
  void Grant() const;

 private:
  std::vector<BoosterConfig> boosters;
  std::string debt;  // its key in the save document
};

}  // namespace Quindle
