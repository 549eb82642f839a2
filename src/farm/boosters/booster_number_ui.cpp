/*
 * Builds reward rows and fills them. CreateRow picks a template and calls UpdateBoosterUI, which
 * ShowReward also uses. The amount and the icon are each optional, so a template may leave either
 * out.
 */
#include "farm/boosters/booster_number_ui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "farm/boosters/number_ui.h"

namespace Quindle {

REGISTER_COMPONENT(BoosterNumberUI);

Ref<Node> BoosterNumberUI::CreateRow(const BoosterConfig& config, const Ref<Node>& parent,
                                     const std::string& family) {
  // With the default family, "booster_coins" looks for "reward_booster_coins_ui" and falls back to
  // "reward_booster_ui".
  const auto own = PerWorld<Assets>().TryGet<Template>(family + config.booster + "_ui");
  const Ref<Node> row = own ? Instantiate(own, parent) : Instantiate(family + "booster_ui", parent);
  row->Get<BoosterNumberUI>()->UpdateBoosterUI(config);
  return row;
}

void BoosterNumberUI::UpdateBoosterUI(const std::optional<BoosterConfig>& config) {
  // No amount leaves the row as it was.
  if (!config) return;
  if (const auto amount = node().InChildren<NumberUI>(Search::kAll))
    amount->UpdateNumberUI(*config);
  if (const Ref<Image> icon = node().TryFind<Image>("icon")) {
    // For "booster_wild" this is "icon_booster_wild.png".
    icon->SetSprite(PerWorld<Assets>().Get<Sprite>("icon_" + config->booster + ".png"));
  }
}

void BoosterNumberUI::ShowReward(const RewardAmount& reward) {
  UpdateBoosterUI(BoosterConfig(reward.booster, reward.number, reward.minute));
}

void BoosterNumberUI::UpdateRotate(float x, float y, float z) {
  if (const Ref<Node> icon = node().TryFind("icon")) icon->SetLocalRotation({x, y, z});
  if (const auto amount = node().InChildren<NumberUI>(Search::kAll)) {
    amount->node().SetLocalRotation({x, y, z});
    amount->node().SetAsFirstSibling();
  }
}

}  // namespace Quindle
