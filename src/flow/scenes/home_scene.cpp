/*
 * Drops the title in and runs the loading bar. StartLoadBundles begins a slow creep, and
 * ButtonStart replaces it with a quick run to the end that calls back. Both go through
 * UpdateProgress, which starts from the `fill_amount` that ShowProgress last stored.
 */
#include "flow/scenes/home_scene.h"

#include "engine/ui/image.h"
#include "framework/extensions/string_extension.h"

namespace Quindle {
namespace {

constexpr const char* kLoadingBundle = "loading_bundle";

constexpr Vec2 kTitleStart{0, 1080};
constexpr float kTitleRestY = 50;
constexpr float kTitleDropTime = 0.5f;

// The creep stops short of full, so that the last percent is left to ButtonStart.
constexpr float kCreepAmount = 0.99f;
constexpr float kCreepTime = 10;
constexpr float kFinishTime = 0.25f;

}  // namespace

REGISTER_COMPONENT(HomeScene);

void HomeScene::StartLoadBundles() {
  const Ref<Node> title = node().Find("normal_canvas/game_title");
  if (!title) return;
  title->SetAnchoredPosition(kTitleStart);
  title->AnchoredMoveYTo(kTitleRestY, kTitleDropTime);
  ShowProgress(0);
  UpdateProgress(kCreepAmount, kCreepTime, nullptr);
}

void HomeScene::UpdateProgress(float end_fill_amount, float duration, Action callback) {
  TweenValue(
      *this, [this] { return fill_amount; }, [this](float amount) { ShowProgress(amount); },
      end_fill_amount, duration)
      .SetId(kLoadingBundle)
      .OnComplete(std::move(callback));
}

void HomeScene::ButtonStart(Action callback) {
  // The creep must be killed first, or both tweens would write the bar. From 60 percent it then
  // fills in a quarter of a second.
  KillTweens(kLoadingBundle);
  UpdateProgress(1, kFinishTime, std::move(callback));
}

void HomeScene::ShowProgress(float amount) {
  fill_amount = amount;
  if (const auto fill = node().Find<Image>("normal_canvas/progress/fill"))
    fill->fill_amount = amount;
  SetText("normal_canvas/progress/label", StringExtension::Format("{0:P0}", double{amount}));
}

}  // namespace Quindle
