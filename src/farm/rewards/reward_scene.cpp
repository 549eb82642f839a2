/*
 * Holds a popup's reward from ShowReward until it is granted. FitRows squeezes the rows into their
 * group, and BindCollect gives the button and the back key one shared action.
 */
#include "farm/rewards/reward_scene.h"

#include "engine/ui/linear_layout_group.h"
#include "farm/boosters/booster_number_ui.h"
#include "farm/boosters/my_const_helper.h"
#include "framework/audio/my_audio_helper.h"

namespace Quindle {
namespace {

bool HoldsCoins(const Reward& reward) {
  double coins = 0;
  for (const BoosterConfig& booster : reward.Boosters()) {
    if (booster.booster == MyConstHelper::kBoosterCoins)
      coins += static_cast<double>(booster.number);
  }
  return coins > 0;
}

}  // namespace

void RewardScene::ShowReward(std::string_view path, Reward shown) {
  reward = std::move(shown);
  if (const Ref<Node> rows = node().Find(path)) {
    for (const BoosterConfig& booster : reward.Boosters())
      BoosterNumberUI::CreateRow(booster, rows);
  }
}

void RewardScene::FitRows(std::string_view path) {
  const auto group = node().Find<HorizontalLayoutGroup>(path);
  if (!group) return;
  Node& rows = group->node();
  const float needed = group->Measure(kHorizontal).preferred;
  if (needed > rows.Size().x) {
    // Five rows of 200 with gaps of 50 need 1200. In a group of 900 the scale is 0.75 and the
    // spacing becomes 37.5 - 50 = -12.5, so rows drawn 150 wide start 187.5 apart and span 900.
    const float scale = rows.Size().x / needed;
    for (const Ref<Node>& row : rows.Children()) row->SetLocalScale(scale);
    // The group does not look at scales, so the gaps have to give back what the rows lost.
    group->spacing = group->spacing * scale - rows.Child(0)->Size().x * (1 - scale);
  }
  Layout::RebuildNow(rows);
}

void RewardScene::GrantReward() {
  if (HoldsCoins(reward)) MyAudioHelper::PlaySound("coin_loop_1");
  reward.Grant();
}

void RewardScene::BindCollect(std::string_view path, SceneEffect close_effect, Action callback) {
  on_esc_click = [this, close_effect = std::move(close_effect), callback = std::move(callback)] {
    GrantReward();
    CloseSelf(close_effect, SceneEffects::ScaleFadeInEffect);
    Call(callback);
  };
  OnClick(path, on_esc_click);
}

void RewardScene::OnDestroy() {
  // After a collect this second Grant finds the debt gone and does nothing. A plain reward has no
  // such check and would be paid twice, hence the condition.
  if (reward.WasOwed()) reward.Grant();
}

}  // namespace Quindle
