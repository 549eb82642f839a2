#pragma once

#include <array>

namespace Quindle {

// The names of the boosters: everything that the player can be given and can spend.
struct MyConstHelper {
  static constexpr const char* kBoosterCoins = "booster_coins";
  static constexpr const char* kBoosterFreePlay = "booster_free_play";  // level entries
  static constexpr const char* kBoosterWild = "booster_wild";
  static constexpr const char* kBoosterUndo = "booster_undo";
  static constexpr const char* kBoosterMoreSteps = "booster_more_steps";  // cards for the draw pile
  static constexpr const char* kBoosterSlots = "booster_slots";           // slot-machine tokens
  static constexpr const char* kBoosterDice = "booster_dice";

  // In the order of the reward columns of the tables.
  static constexpr std::array kBoosters{kBoosterCoins, kBoosterFreePlay,  kBoosterWild,
                                        kBoosterUndo,  kBoosterMoreSteps, kBoosterSlots,
                                        kBoosterDice};
};

}  // namespace Quindle
