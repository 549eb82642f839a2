/*
 * Filters what ProductCard broadcasts: an absent booster or a different one leaves the amount as
 * it was, and a missing number label is passed over.
 */
#include "liveops/store/store_booster_number_ui.h"

#include "engine/engine.h"
#include "farm/boosters/number_ui.h"

namespace Quindle {

REGISTER_COMPONENT(StoreBoosterNumberUI);

void StoreBoosterNumberUI::UpdateBoosterUI(const std::optional<BoosterConfig>& booster_config) {
  if (!booster_config || booster_config->booster != booster) return;
  if (const auto amount = node().InChildren<NumberUI>()) amount->UpdateNumberUI(*booster_config);
}

}  // namespace Quindle
