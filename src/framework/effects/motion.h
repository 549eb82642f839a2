#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"

// What moves on the screen, or holds it back, says so for as long as it lasts by holding a token:
// a card's flight or turn, a scroll, coins on their way to a counter, a rising figure, a hold on
// the board. What must wait for all of it to be over, such as a guide's dialog that cards would fly
// over, asks `Motion::UnderWay`. Nothing is polled: a token that is dropped, or a tween that ends
// or is killed, ends its motion.
namespace Lumbrix::Motion {

using Token = std::shared_ptr<const void>;

// For as long as the token is held.
[[nodiscard]] Token Begin(std::string_view what);
// For as long as the tween runs. It returns the tween.
Tween Tag(Tween tween, std::string_view what);

// The motions still under way, oldest first, with how long each has lasted.
struct Running {
  std::string what;
  double seconds = 0;
};
std::vector<Running> UnderWay();

}  // namespace Lumbrix::Motion
