#pragma once

#include <string>

#include "farm/boosters/booster_config.h"
#include "framework/lumbrix.h"

namespace Quindle {

// Writes a booster amount into the first text on or below its node. A timed amount is written as a
// duration; the kinds differ in how they write a count.
class NumberUI : public Component {
 public:
  void UpdateNumberUI(const BoosterConfig& config);

 private:
  virtual std::string CountText(std::int64_t number) const = 0;
};

// "12,345"
class LongNumberUI final : public NumberUI {
  std::string CountText(std::int64_t number) const override;
};

// "x5"
class XNumberUI final : public NumberUI {
  std::string CountText(std::int64_t number) const override;
};

}  // namespace Quindle
