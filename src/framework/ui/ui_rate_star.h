#pragma once

#include <functional>

#include "framework/lumbrix.h"

namespace Lumbrix {

// One star of a rating. Its node is named after its number, and has a UIComplex, lit when the star
// is on, and a UIPointerHandler.
class UIRateStarItem final : public Component {
 public:
  // Calls back when the star is pressed, or a held pointer slides onto it. Only the first call
  // counts.
  void Initialized(Action chosen);
  void SetState(bool is_default);

 private:
  bool initialized = false;
};

// A row of stars that light up to the one the player chooses.
class UIRateStar final : public Component {
 public:
  // Turns all stars off, and from now on reports each choice, from 1.
  void OnStart(std::function<void(int)> on_rated);
  // Lights the first so many.
  void UpdateNumber(int star);

 private:
  using Component::OnStart;
};

}  // namespace Lumbrix
