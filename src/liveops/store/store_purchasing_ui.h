#pragma once

#include "liveops/store/product_card.h"

namespace Quindle {

struct StoreItemConfig;

// A product's card in the store.
class StorePurchasingUI final : public ProductCard {
 public:
  void StartStorePurchasing(const StoreItemConfig& store_item_config);
};

}  // namespace Quindle
