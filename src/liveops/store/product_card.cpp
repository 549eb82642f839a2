/*
 * Fills a card and wires its purchase from one converted list of boosters, so the amounts on show
 * and the package string behind the button come from the same values.
 */
#include "liveops/store/product_card.h"

#include "framework/extensions/ui_extensions.h"
#include "liveops/store/my_package_helper.h"
#include "liveops/store/store_booster_number_ui.h"
#include "services/purchases/orvel_purchasing_helper.h"

namespace Quindle {

void ProductCard::Offer(const std::string& purchasing_id,
                        const std::vector<TicketBoosterConfig>& contents,
                        const std::string& button_path) {
  const std::vector<BoosterConfig> boosters = ToDefaultBoosterConfigs(contents);
  // The number labels under the card hear of each booster, and each picks out its own.
  for (const BoosterConfig& booster : boosters) {
    node().Broadcast(&StoreBoosterNumberUI::UpdateBoosterUI, booster);
  }
  UIExtensions::SetText(node(), button_path + "/label",
                        OrvelPurchasingHelper::Get().GetLocalizedPrice(purchasing_id));

  const PurchasingItem item{.purchasing = purchasing_id,
                            .package = MyPackageHelper::BoostersToString(boosters)};
  // The item is captured by value, as the press comes after this call has returned.
  UIExtensions::OnClick(*this, button_path,
                        [item] { OrvelPurchasingHelper::Get().OnPurchaseClicked(item); });
}

}  // namespace Quindle
