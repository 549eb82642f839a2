#include <fmt/format.h>

#include "engine/ui/button.h"
#include "farm/dice/dice_helper.h"
#include "farm/dice/dice_scene.h"
#include "farm/wheel/my_wheel_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/my_loading_helper.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/ui/ui_remain_label.h"

namespace Quindle {

void ChapterScene::BuildFarmButtons() {
  OnClick(HubPaths::kWheelButton, [this] {
    // A bubble that has no room above hangs as far below, where this clears the star counter.
    constexpr Vec2 kOffset{0, 100};
    MyEffectHelper::CreateFlipMessage(*node().Find(HubPaths::kWheelButton),
                                      Localize("wheel_btn_message"), kOffset);
  });
  UpdateWheelUI();

  OnClick(HubPaths::kDiceButton, [] { MyLoadingHelper::LoadingScene(&DiceScene::Open); });
  UpdateDiceUI();
}

void ChapterScene::UpdateWheelUI() {
  SetText(std::string(HubPaths::kWheelButton) + "/number_bg/label",
          fmt::format("{}/{}", MyWheelHelper::CurrentNumber(), MyWheelHelper::TotalNumber()));
}

void ChapterScene::UpdateDiceUI() {
  const Ref<Node> button = node().Find(HubPaths::kDiceButton);
  if (!button) return;
  button->SetActive(DiceHelper::Availability());
  if (!button->IsActive()) return;
  button->Find<UIRemainLabel>("number_bg/label")->SetString(DiceHelper::Remain(), [this] {
    // A tutorial that lets only this button through must not lose it.
    if (!TutorialHelper::IsShowing(*this)) UpdateDiceUI();
  });
}

}  // namespace Quindle
