#pragma once

#include <cstdint>
#include <string>

namespace Lumbrix {

// A reward as far as the effects need to know it: so many of a booster, or so many minutes of it.
struct RewardAmount {
  std::string booster;
  std::int64_t number = 0;
  std::int64_t minute = 0;
};

// Implemented by the game's component on a reward row's template, which knows how it wants the
// amount written. A row without one gets the booster's icon and a plain number.
class RewardRow {
 public:
  virtual void ShowReward(const RewardAmount& reward) = 0;

 protected:
  ~RewardRow() = default;
};

}  // namespace Lumbrix
