/*
 * Ties a button to the offers of its sale type: each look refetches the groups, shows or hides the
 * node and restarts the countdown, and pressing opens the popup on the groups last fetched.
 */
#include "liveops/sales/special_sale_button_ui.h"

#include "engine/engine.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/ui/ui_remain_label.h"
#include "liveops/sales/my_sale_helper.h"
#include "liveops/sales/special_sale_scene.h"

namespace Quindle {

REGISTER_COMPONENT(SpecialSaleButtonUI);

void SpecialSaleButtonUI::Bind(Fields& fields) { fields("sale_type", sale_type); }

void SpecialSaleButtonUI::OnCreated() {
  UIExtensions::OnClick(*this, ".", [this] { SpecialSaleScene::Open()->OnStart(groups, {}); });
  StartSpecialSale();
}

void SpecialSaleButtonUI::StartSpecialSale() {
  groups = MySaleHelper::GetSaleConfigs(sale_type);
  node().SetActive(!groups.empty());

  const auto countdown = node().InChildren<UIRemainLabel>(Search::kAll);
  if (!countdown) return;
  if (groups.empty()) return countdown->SetString("");
  // The earliest end counts: of offers ending at 10:00 and 12:00 the label takes 10:00. The return
  // above matters, since the minimum of an empty range is undefined.
  const DateTime first_end =
      std::ranges::min(groups, {}, &SaleGroupConfig::expired_time).expired_time;
  countdown->SetString(first_end, Guard([this] { StartSpecialSale(); }));
}

}  // namespace Quindle
