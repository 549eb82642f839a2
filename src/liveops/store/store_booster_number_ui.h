#pragma once

#include <optional>

#include "farm/boosters/booster_behaviour.h"
#include "farm/boosters/booster_config.h"

namespace Quindle {

// The amount of one booster on a card of the store or of a sale.
class StoreBoosterNumberUI final : public BoosterBehaviour {
 public:
  // Ignores any other booster than its own.
  void UpdateBoosterUI(const std::optional<BoosterConfig>& booster_config);
};

}  // namespace Quindle
