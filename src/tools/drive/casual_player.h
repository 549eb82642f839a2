#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Drive {

// Where to tap the top screen's first button of that name, or of any name for an empty one. Absent
// when no such button would get the tap.
std::optional<Engine::Vec2> ReachableButton(std::string_view name);

// A player who just wants to get on: follows the tutorials, starts levels, plays the first card
// that fits, gives up when out of cards and taps popups away. It only says where to tap, and knows
// no level or popup by heart, so scripts that use it outlast changes to either.
class CasualPlayer {
 public:
  // In world units; absent when there is nothing to do but wait.
  std::optional<Engine::Vec2> NextTap();

  // Plays no more cards once there are coins to lose, and so loses.
  bool careless = false;

 private:
  std::optional<Engine::Vec2> NextMove();

  int taps_since_draw = 0;
};

}  // namespace Drive
