/*
 * Fills a reward popup in which boosters to be granted and boosters that are only shown share one
 * group of rows. Open creates the popup; StartBoosters then sets the texts and rows, binds the
 * collect button, pops the parts in and starts the figure's walk. CustomizeCloseEffect sends the
 * figure out again alongside the base class's effect.
 */
#include "farm/rewards/booster_reward_scene.h"

#include "engine/clips/clip_player.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/scenes/my_scene_manager.h"

namespace Quindle {
namespace {

constexpr const char* kRows = "normal_canvas/bg/reward_boosters";
constexpr const char* kButton = "normal_canvas/bg/reward_button";
constexpr const char* kTitle = "normal_canvas/bg/reward_title_label";
constexpr const char* kMessage = "normal_canvas/bg/reward_message_label";
constexpr const char* kFigure = "normal_canvas/bg/player";

constexpr float kFigureX = 700;
constexpr float kFigureWalk = 700;
constexpr float kFigureWalkTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(BoosterRewardScene);

Ref<BoosterRewardScene> BoosterRewardScene::Open() {
  return MySceneManager::GetDefault().Popup<BoosterRewardScene>(kTemplate,
                                                                SceneEffects::ColorFadeInEffect);
}

void BoosterRewardScene::StartBoosters(const std::string& title, const std::string& message,
                                       const std::string& button, Reward boosters,
                                       const std::vector<BoosterConfig>& default_booster_configs,
                                       Action callback) {
  SetText(kTitle, title);
  SetText(kMessage, message);
  SetText(std::string(kButton) + "/label", button);
  ShowReward(kRows, std::move(boosters));
  // These rows never enter the stored reward, so collecting does not grant them. They are added
  // before FitRows, which has to measure both kinds together.
  for (const BoosterConfig& config : default_booster_configs) ShowOnly(config);
  FitRows(kRows);
  BindCollect(kButton, SceneEffects::ColorFadeOutEffect, std::move(callback));

  for (const char* path : {kRows, kButton, kTitle, kMessage}) {
    if (const Ref<Node> part = node().Find(path)) TransformExtension::PopIn(*part);
  }
  BringFigure();
}

bool BoosterRewardScene::CustomizeCloseEffect(Action done, float delay) {
  if (const Ref<Node> figure = node().Find(kFigure)) {
    figure->AnchoredMoveXTo(kFigureX + kFigureWalk, kFigureWalkTime);
  }
  // `done` goes to the base class alone, so nothing here waits for the figure to finish its walk
  // to x 1400.
  return RewardScene::CustomizeCloseEffect(std::move(done), delay);
}

void BoosterRewardScene::ShowOnly(const BoosterConfig& config) {
  const Ref<Node> rows = node().Find(kRows);
  if (!rows) return;
  const Ref<Node> row = Instantiate("reward_booster_ui", rows);
  UIExtensions::SetImage(*row, "icon", config.booster);
  UIExtensions::SetText(*row, "number", StringExtension::ToLongString(config.number));
}

void BoosterRewardScene::BringFigure() {
  const auto figure = node().Find<ClipPlayer>(kFigure);
  if (!figure) return;
  Node& body = figure->node();
  // The figure is first moved 700 along x, its y unchanged. One laid out at 700 starts from 1400
  // and walks back to 700.
  body.SetAnchoredPosition(body.AnchoredPosition() + Vec2(kFigureWalk, 0));
  // The clip starts only on arrival. The guard is the figure's own, since the figure is what the
  // callback uses.
  body.AnchoredMoveXTo(kFigureX, kFigureWalkTime).OnComplete(figure->Guard([figure] {
    figure->Play("paishou", true);
  }));
}

}  // namespace Quindle
