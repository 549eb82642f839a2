/*
 * Shows one wheel, free or gold, from opening to prize. A free wheel spins on the click, while a
 * gold one starts a purchase and spins when it is delivered, or at once if the hub brings a spin
 * already paid for. The `spun` flag admits one spin, after which OnSpinEnd settles the prize in
 * the save document before ShowPrize animates it. GoOn then reports to the callback or opens the
 * next wheel.
 */
#include "farm/wheel/wheel_scene.h"

#include "data/game_data_helper.h"
#include "engine/ui/button.h"
#include "farm/boosters/booster_number_ui.h"
#include "farm/rewards/booster_get_scene.h"
#include "farm/wheel/wheel_lights.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/prize_wheel.h"
#include "services/adverts/my_video_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"

namespace Quindle {
namespace {

constexpr const char* kControl = "normal_canvas/bg/wheel_bg";
constexpr const char* kLights = "normal_canvas/bg/wheel_bg/wheel/lights";
constexpr const char* kCloseButton = "normal_canvas/bg/btn_close";
constexpr const char* kSpinButton = "normal_canvas/bg/btn_spin_bk/btn_spin";
constexpr const char* kWatchButton = "normal_canvas/bg/btn_spin_bk/btn_watch";

constexpr float kCloseButtonDelay = 1;
constexpr float kRowDelay = 0.05f;
constexpr float kPauseAfterRaise = 0.5f;

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.25f;
constexpr int kPulses = 3;

void FillRow(Node& row, const std::vector<TicketBoosterConfig>& prizes) {
  const auto widgets = row.AllInChildren<BoosterNumberUI>();
  for (size_t i = 0; i < widgets.size(); ++i) {
    // Spare widgets are hidden, and prizes beyond the last widget are not drawn.
    widgets[i]->node().SetActive(i < prizes.size());
    if (i < prizes.size()) widgets[i]->UpdateBoosterUI(prizes[i].ToDefaultBoosterConfig());
  }
}

// What follows a wheel, however it ended.
void GoOn(bool free_play, const std::optional<SuperWheelConfig>& next,
          const WheelCallback& callback) {
  // The gold wheel inherits the callback, so after a free wheel the caller hears true now and
  // false from the gold wheel later. Without a next wheel it hears both here.
  if (next) WheelScene::Open(*next, callback);
  if (free_play) Call(callback, true);
  if (!next) Call(callback, false);
}

}  // namespace

REGISTER_COMPONENT(WheelScene);

Ref<WheelScene> WheelScene::Open(const SuperWheelConfig& wheel, WheelCallback callback) {
  const auto scene = MySceneManager::GetDefault().Popup<WheelScene>(
      wheel.IsFree() ? "wheel_scene" : "wheel_gold_scene");
  scene->StartWheel(wheel, std::move(callback));
  return scene;
}

void WheelScene::OnCreated() {
  control = node().Find<PrizeWheel>(kControl);
  // From here on, this wheel is offered purchase deliveries and accepts or declines them in
  // PurchasingCompleted.
  OrvelPurchasingHelper::Get().Insert(*this,
                                      std::bind_front(&WheelScene::PurchasingCompleted, this));
}

void WheelScene::StartWheel(const SuperWheelConfig& wheel, WheelCallback callback) {
  super_wheel_config = wheel;
  // A separate copy, because Raise replaces the slices while the config keeps the original prizes.
  slices = wheel.wheel_configs;
  on_end = std::move(callback);

  SetText(std::string(kSpinButton) + "/label",
          wheel.IsFree() ? Localize("slots_spin_btn")
                         : OrvelPurchasingHelper::Get().GetLocalizedPrice(wheel.purchasing_id));
  UpdateWheelRewardUI(false);
  WireButtons();
  node().Find<WheelLights>(kLights)->StartIdle();
  control->on_spin_start.Add(this, [this] { OnSpinStart(); });
  control->on_spin_end.Add(this, [this](int slice) { OnSpinEnd(slice); });
}

void WheelScene::WireButtons() {
  TransformExtension::PopIn(*node().Find(kCloseButton)).SetDelay(kCloseButtonDelay);
  OnClick(kCloseButton, [this] { CloseWithoutPrize(); });
  OnClick(kSpinButton, [this] { OnSpinClick(); });
  OnClick(kWatchButton, [this] { OnWatchClick(); });
  UIExtensions::SetShown(node(), kWatchButton, MyVideoHelper::WheelAvailable());
}

void WheelScene::UpdateWheelRewardUI(bool animate) {
  const std::vector<Ref<PrizeSlice>> sectors = control->Slices();
  // The popup's sectors and the table's rows may differ in number, so only the pairs are filled.
  // OnSpinEnd deals with a stop on a sector that has no row.
  for (int i = 0; i < std::min(std::ssize(sectors), std::ssize(slices)); ++i) {
    sectors[i]->probability = slices[i].probability;
    const Ref<Node> content = sectors[i]->node().Find("Content");
    // This runs again after a raise and at the start of the spin, and the old row would otherwise
    // stay beneath the new one.
    content->DestroyChildren();
    const Ref<Node> row = Instantiate("wheel_reward_ui", content);
    FillRow(*row, slices[i].boosters);
    if (animate) TransformExtension::PopIn(*row).SetDelay(kRowDelay * i);
  }
}

void WheelScene::OnSpinClick() {
  if (spun) return;
  if (super_wheel_config.IsFree()) return control->StartSpinning();
  const std::string& product = super_wheel_config.purchasing_id;
  // Equal ids mark the purchase as a spin for PaidSpins, should it arrive when this wheel can no
  // longer take it.
  OrvelPurchasingHelper::Get().OnPurchaseClicked({.purchasing = product, .package = product});
}

bool WheelScene::PurchasingCompleted(const std::string& transaction, const PurchasingItem& item) {
  // Declining a delivery leaves it to other handlers, so a second payment for a wheel already spun
  // can be recorded by PaidSpins for the hub.
  if (spun || item.purchasing != super_wheel_config.purchasing_id) return false;
  // Add saves the spin before the wheel turns, so that closing the game midway does not lose it.
  StartPaidSpin(PaidSpins::Add(transaction, item, raised));
  return true;
}

void WheelScene::StartPaidSpin(const PaidSpin& spin) {
  // Remembered so that TakePrize can remove this very spin from the record.
  paid_spin = spin;
  if (spin.raised) Raise();
  control->StartSpinning();
}

void WheelScene::DebugWheel() {
  if (!spun) control->StartSpinning(0);
}

void WheelScene::OnWatchClick() {
  MyVideoHelper::ShowWheelVideo(Guard([this](bool completed) {
    // A purchase delivered during the video may have spun the wheel already, and its prizes must
    // not change after that.
    if (completed && !spun) StartRoutine(SpinAfterRaise());
  }));
}

void WheelScene::Raise() {
  // PurchasingCompleted stores this flag with the spin, so a wheel that the hub reopens has the
  // larger prizes too.
  raised = true;
  slices = super_wheel_config.RaisedSlices();
  UIExtensions::SetShown(node(), kWatchButton, false);
}

Routine WheelScene::SpinAfterRaise() {
  // Held until the routine ends, so that no button is pressed during the pause. On a gold wheel
  // the last step opens the purchase rather than a spin.
  const InputLock lock(*this);
  Raise();
  UpdateWheelRewardUI(true);
  co_await Seconds(kPauseAfterRaise);
  OnSpinClick();
}

void WheelScene::OnSpinStart() {
  spun = true;
  // Raise changes the slices without drawing them, so a raised spin from the hub gets its larger
  // prizes on screen here.
  UpdateWheelRewardUI(false);
  MyAudioHelper::PlaySound("wheel_spin");
  for (const char* path : {kCloseButton, kSpinButton, kWatchButton}) {
    const Ref<Button> button = node().Find<Button>(path);
    button->on_click.Clear();
    UIExtensions::SetInteractable(*button, false);
  }
}

void WheelScene::OnSpinEnd(int slice) {
  // A spin that was paid for as the popup closed is left for the hub to show.
  if (SceneState() == kClosing) return;
  node().Find<WheelLights>(kLights)->StartReward();
  // With 5 slices, a stop on sector 5 or beyond has no prize to give.
  if (slice >= std::ssize(slices)) return CloseWithoutPrize();
  // TakePrize runs as the argument is built, so the result is saved before the animation begins.
  StartRoutine(ShowPrize(slice, TakePrize(slice)));
}

// A free prize need not be owed: the stars are spent only when it is collected.
Reward WheelScene::TakePrize(int slice) {
  std::vector<BoosterConfig> boosters = ToDefaultBoosterConfigs(slices[slice].boosters);
  if (!paid_spin) return boosters;
  // Removing the spin and owing its prize share the one Save below. Saved separately, a break
  // between the two could lose the prize or grant a second spin.
  PaidSpins::Remove(*paid_spin);
  const Reward prize = Reward::Owe(std::move(boosters));
  GameDataHelper::Get().Save();
  return prize;
}

Routine WheelScene::ShowPrize(int slice, Reward prize) {
  // Content holds the row that UpdateWheelRewardUI created, and the row's first child is what
  // pulses: 3 times 0.25 s up and 0.25 s down, 1.5 s in all.
  Node& widget = *control->Slices()[slice]->node().Find("Content")->Child(0)->Child(0);
  co_await Sequence()
      .Append(widget.ScaleTo(kPulseScale, kPulseTime))
      .Append(widget.ScaleTo(1, kPulseTime))
      .SetLoops(kPulses);

  CloseSelf();
  MySceneManager::GetDefault()
      .Popup<BoosterGetScene>(BoosterGetScene::kTemplate, SceneEffects::ScaleFadeInEffect,
                              SceneEffects::ScaleFadeOutEffect)
      ->StartBoosters(prize, [free_play = super_wheel_config.IsFree(), callback = on_end] {
        GoOn(free_play, free_play ? MyWheelHelper::SuperWheelConfig() : std::nullopt, callback);
      });
}

void WheelScene::CloseWithoutPrize() {
  // Goes on only if CloseSelf succeeds, so that a repeated close does not call the callback again.
  // A free wheel closed this way offers no gold wheel.
  if (CloseSelf()) GoOn(super_wheel_config.IsFree(), std::nullopt, on_end);
}

}  // namespace Quindle
