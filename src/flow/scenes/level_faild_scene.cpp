/*
 * Grants the coins of a lost level and shows them counting up, with no input from the player.
 * StartResult calls Grant before it starts Present, so the coins do not wait for the animation.
 * Present ends by calling back.
 */
#include "flow/scenes/level_faild_scene.h"

#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/scenes/my_scene_manager.h"
#include "solitaire/configs/solitaire_result.h"

namespace Quindle {
namespace {

constexpr Vec2 kTitleStart{0, 800};
constexpr Vec2 kTitleOvershoot{0, -50};
constexpr float kTitleDropTime = 0.4f;
constexpr float kTitleSettleTime = 0.15f;

constexpr float kWaitBeforeCount = 0.15f;
constexpr float kCountTime = 0.85f;
constexpr float kReadingTime = 1;

void DropIn(Node& title) {
  // The title's place in the layout is read before it is moved away. A title at height 300 starts
  // at 800, drops to 250 and settles at 300.
  const Vec2 place = title.AnchoredPosition();
  title.SetAnchoredPosition(kTitleStart);
  Sequence()
      .Append(title.AnchoredMoveTo(place + kTitleOvershoot, kTitleDropTime))
      .Append(title.AnchoredMoveTo(place, kTitleSettleTime));
}

}  // namespace

REGISTER_COMPONENT(LevelFaildScene);

Ref<LevelFaildScene> LevelFaildScene::Open() {
  return MySceneManager::GetDefault().Popup<LevelFaildScene>("scenes/level_faild_scene");
}

void LevelFaildScene::Grant(const SolitaireResult& solitaire_result) {
  MyBoosterHelper::RecordBooster(MyConstHelper::kBoosterCoins, solitaire_result.booster_coins, 0,
                                 true);
}

void LevelFaildScene::StartResult(const SolitaireStart&, const SolitaireResult& solitaire_result,
                                  Action callback) {
  Grant(solitaire_result);
  StartRoutine(Present(solitaire_result.booster_coins, std::move(callback)));
}

// Takes its arguments by value, because the routine runs on after StartResult has returned.
Routine LevelFaildScene::Present(int coins, Action callback) {
  const auto number = node().Find<Text>("normal_canvas/bg/layouts/reward_booster_coins_ui/number");
  MyAudioHelper::PlaySound("game_failed");
  number->SetText("");
  DropIn(*node().Find("normal_canvas/bg/title"));
  co_await Seconds(kWaitBeforeCount);

  number->SetText("0");
  // With no coins the count is skipped and 0 stays, which shortens the whole from 2 seconds to
  // 1.15.
  if (coins > 0) co_await UIExtensions::DOText(*number, 0, coins, kCountTime);
  co_await Seconds(kReadingTime);
  Call(callback);
}

}  // namespace Quindle
