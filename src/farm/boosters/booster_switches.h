// Widgets that switch their node by a booster's count. Free periods do not count.
#pragma once

#include "farm/boosters/booster_behaviour.h"

namespace Quindle {

// Active while the player has some.
class DynamicVisableBoosterNumberUI final : public BoosterBehaviour {
  void OnCreated() override;
};

// Active while the player has none.
class DynamicInvisibleBoosterNumberUI final : public BoosterBehaviour {
  void OnCreated() override;
};

}  // namespace Quindle
