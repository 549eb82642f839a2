/*
 * Hands the product, boosters and button path of a store row to ProductCard::Offer, which does the
 * rest.
 */
#include "liveops/store/store_purchasing_ui.h"

#include "engine/engine.h"
#include "liveops/store/store_item_config.h"

namespace Quindle {

REGISTER_COMPONENT(StorePurchasingUI);

void StorePurchasingUI::StartStorePurchasing(const StoreItemConfig& store_item_config) {
  Offer(store_item_config.purchasing_id, store_item_config.boosters, "btn_green_normal");
}

}  // namespace Quindle
