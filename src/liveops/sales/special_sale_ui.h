#pragma once

#include "liveops/store/product_card.h"

namespace Quindle {

struct SaleGroupItemConfig;

// An item's card on a page of the sale popup.
class SpecialSaleUI final : public ProductCard {
 public:
  void StartSpecialSale(const SaleGroupItemConfig& sale_config);
};

}  // namespace Quindle
