/*
 * Sets a node's active state from the stored count through Follow: at a count of 0 the first
 * widget hides and the second shows.
 */
#include "farm/boosters/booster_switches.h"

#include "engine/engine.h"

namespace Quindle {

REGISTER_COMPONENT(DynamicVisableBoosterNumberUI);
REGISTER_COMPONENT(DynamicInvisibleBoosterNumberUI);

void DynamicVisableBoosterNumberUI::OnCreated() {
  Follow([this] { node().SetActive(StoredCount() > 0); });
}

void DynamicInvisibleBoosterNumberUI::OnCreated() {
  Follow([this] { node().SetActive(StoredCount() <= 0); });
}

}  // namespace Quindle
