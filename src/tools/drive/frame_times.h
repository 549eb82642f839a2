#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace Drive {

// How long each frame of a run lasts. Steady frames make a script's timing exact; uneven ones are
// what a real window gives, mostly on time, some late, and now and then a stall, so that a stall
// can fall in the middle of any flight or turn.
class FrameTimes {
 public:
  explicit FrameTimes(double steady_seconds) : steady(steady_seconds) {}

  void SetSteady(double seconds);
  // Chance picks the lengths, so `seed` makes a run repeatable. It has a source of its own, so that
  // what the game draws from its chance stays as it would be.
  void SetUneven(std::uint64_t seed);

  double Next();
  // How far short of a wait its last frame may stop.
  double Tolerance() const { return steady / 2; }

 private:
  double steady;
  std::optional<std::mt19937_64> uneven;
};

}  // namespace Drive
