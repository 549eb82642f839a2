#include "liveops/sales/special_sale_ui.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "liveops/sales/sale_type_config.h"
#include "services/purchases/orvel_purchasing_helper.h"

namespace Quindle {

REGISTER_COMPONENT(SpecialSaleUI);

void SpecialSaleUI::StartSpecialSale(const SaleGroupItemConfig& sale_config) {
  Offer(sale_config.purchasing_id, sale_config.boosters, "btn_buy");
  // A card may repeat the price away from its button.
  if (const Ref<Text> price = node().TryFind<Text>("localized_price_label")) {
    price->SetText(OrvelPurchasingHelper::Get().GetLocalizedPrice(sale_config.purchasing_id));
  }
}

}  // namespace Quindle
