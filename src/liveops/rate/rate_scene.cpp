/*
 * Runs the rating prompt from the choice of stars to the final answer. StartRate fills in the
 * message and wires the buttons, and OnRateClick sends five stars to RateLogic and fewer to the
 * report form. `done` is handed down each branch and called at its end. The prompt closes before
 * the form or the reward popup opens, so the functions that open them hold `done` by value and use
 * nothing of the scene.
 */
#include "liveops/rate/rate_scene.h"

#include <fmt/format.h>

#include "data/my_csv_helper.h"
#include "engine/ui/button.h"
#include "farm/rewards/booster_get_scene.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/ui_rate_star.h"
#include "liveops/rate/my_rate_app_helper.h"
#include "liveops/support/report_scene.h"
#include "services/platform/platform_helper.h"

namespace Quindle {
namespace {

constexpr int kTopRating = 5;
constexpr float kHandOffTime = 0.5f;
constexpr const char* kRateButton = "normal_canvas/bg/btn_green_long";

// Empty when answers are not rewarded.
std::vector<BoosterConfig> RateReward() {
  if (!MyRateAppHelper::RateRewarding()) return {};
  const auto row = MyCSVHelper::BoosterConfigs("rate_game");
  // A missing table row also gives an empty list, so callers test the list rather than the
  // setting.
  return row ? ToDefaultBoosterConfigs(*row) : std::vector<BoosterConfig>();
}

// Answers true once the booster popup calls back. Callers first make sure that RateReward is not
// empty.
void GiveReward(const RateScene::Done& done) {
  MySceneManager::GetFront()
      .Popup<BoosterGetScene>(BoosterGetScene::kTemplate, SceneEffects::ScaleFadeInEffect,
                              SceneEffects::ScaleFadeOutEffect)
      ->StartBoosters(RateReward(), [done] { Call(done, true); });
}

void AskWhatIsWrong(int stars, const RateScene::Done& done) {
  ReportScene::Open()->StartReport(fmt::format("Rate_App_{}", stars), [done](bool sent) {
    // A form that was not sent, or was sent while there is no reward, answers false, and
    // MyRateAppHelper then leaves its flag unset.
    if (sent && !RateReward().empty()) return GiveReward(done);
    Call(done, false);
  });
}

}  // namespace

REGISTER_COMPONENT(RateScene);

Ref<RateScene> RateScene::Open() {
  return MySceneManager::GetDefault().Popup<RateScene>("scenes/rate_scene");
}

void RateScene::StartRate(Done done) {
  const std::vector<BoosterConfig> reward = RateReward();
  SetText("normal_canvas/bg/bg/rate_message",
          reward.empty()
              ? Localize("rate_message")
              : Localize("rate_reward_message", StringExtension::ToLongString(reward[0].number)));

  const Ref<Button> rate_button = node().Find<Button>(kRateButton);
  // Disabled until a star is chosen, because `stars` is still 0 before that.
  UIExtensions::SetInteractable(*rate_button, false);
  node()
      .Find<UIRateStar>("normal_canvas/bg/lights")
      ->OnStart(Guard([this, rate_button](int chosen) {
        stars = chosen;
        UIExtensions::SetInteractable(*rate_button, true);
      }));

  OnClick(kRateButton, [this, done] { OnRateClick(done); });
  OnClick("normal_canvas/bg/btn_blue_long", [this, done] {
    ClosePrompt();
    Call(done, false);
  });
}

void RateScene::OnRateClick(const Done& done) {
  if (stars < kTopRating) {
    ClosePrompt();
    return AskWhatIsWrong(stars, done);
  }
  StartRoutine(RateLogic([this, done] {
    ClosePrompt();
    if (RateReward().empty()) return Call(done, true);
    GiveReward(done);
  }));
}

Routine RateScene::RateLogic(Action after) {
  // Lives in the coroutine's frame, so it is held across the wait and until `after` has run.
  const InputLock lock(*this);
  const Ref<BaseScene> overlay =
      MySceneManager::GetFront().Popup("default_scene", SceneEffects::ColorFadeInEffect);
  // No result is read back, so the true that follows means the player was sent to the page, not
  // that a rating was given.
  PlatformHelper::RateApp();
  co_await Seconds(kHandOffTime);
  MySceneManager::GetFront().Close(overlay, nullptr);
  after();
}

void RateScene::ClosePrompt() {
  CloseSelf(SceneEffects::ScaleFadeOutEffect, SceneEffects::ScaleFadeInEffect);
}

}  // namespace Quindle
