/*
 * Runs the store popup: StartStore hides the coin counter beneath, loads the products and has
 * UpdatePackages build the cards. UpdatePackages empties both blocks first, so the "more" card and
 * a watched video can simply call it again. The counters' tweens share the id `kStoreEffect`,
 * which lets StartStore and OnDestroy stop those still running before they begin new ones.
 */
#include "liveops/store/store_scene.h"

#include "data/game_data_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "farm/boosters/my_const_helper.h"
#include "farm/rewards/booster_get_scene.h"
#include "flow/hub/chapter_scene.h"
#include "framework/extensions/transform_extension.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/store/my_store_helper.h"
#include "liveops/store/store_purchasing_ui.h"
#include "services/adverts/my_video_helper.h"

namespace Quindle {
namespace {

constexpr const char* kStoreEffect = "store_effect";
constexpr float kCounterDelay = 0.25f;
constexpr float kCounterShrinkTime = 0.25f;
// Where the play screen and the mini-games keep their coin counters.
constexpr std::array kCounterPaths{"normal_canvas/booster_coins",
                                   "normal_canvas/safe_area/left_top_layouts/booster_coins"};

constexpr float kTimeBetweenCards = 0.04f;
constexpr float kCardAppearTime = 0.25f;
constexpr float kCardStartScale = 0.7f;

constexpr int kVideoCoins = 1000;

void Shrink(Node& counter) { counter.ScaleTo(0, kCounterShrinkTime).SetId(kStoreEffect); }

// The start values are set at once and only the tweens wait, so a card stays invisible until its
// turn.
void Appear(Node& card, float delay) {
  const Ref<CanvasGroup> group = card.GetOrAdd<CanvasGroup>();
  group->alpha = 0;
  group->FadeTo(1, kCardAppearTime).SetDelay(delay);
  card.SetLocalScale(kCardStartScale);
  card.ScaleTo(1, kCardAppearTime).SetDelay(delay);
}

}  // namespace

REGISTER_COMPONENT(StoreScene);

void StoreScene::Bind(Fields& fields) {
  BaseScene::Bind(fields);
  fields("coins", coins)("big_packages", big_packages)("small_packages", small_packages);
}

void StoreScene::StartStore(Action user_call) {
  KillTweens(kStoreEffect);
  OnClick("normal_canvas/bk/close_btn", [this, user_call = std::move(user_call)] {
    Call(user_call);
    Shrink(*coins);
    CloseSelf(SceneEffects::ScaleFadeOutEffect, SceneEffects::ScaleFadeInEffect);
  });
  coins->SetLocalScale(0);
  TransformExtension::PopIn(*coins).SetDelay(kCounterDelay).SetId(kStoreEffect);
  MakeRoom();

  store_item_configs = MyStoreHelper::GetStorePackages();
  // The full list stays in the member for the "more" card; only this copy is filtered.
  std::vector<StoreItemConfig> first_shown = store_item_configs;
  std::erase_if(first_shown, [](const StoreItemConfig& item) { return !item.default_visable; });
  UpdatePackages(first_shown, true);
}

// Notes what it hides, since OnDestroy brings back just what `hub_below` and `coins_below` hold. A
// hub that is found ends the search, so one call sets at most one of them.
void StoreScene::MakeRoom() {
  hub_below = ChapterScene::Find();
  if (hub_below) return hub_below->UpdateChapterUI(false);

  const Ref<BaseScene> screen = MySceneManager::GetDefault().GetDownScene();
  if (screen == this) return;
  for (const char* path : kCounterPaths) {
    if (!coins_below) coins_below = screen->node().TryFind(path);
  }
  if (coins_below) Shrink(*coins_below);
}

void StoreScene::OnDestroy() {
  // Stops a shrink that may still be running, which would otherwise pull against the pop-in on the
  // same counter.
  KillTweens(kStoreEffect);
  if (hub_below) hub_below->UpdateChapterUI(true);
  if (coins_below) TransformExtension::PopIn(*coins_below).SetId(kStoreEffect);
}

void StoreScene::UpdatePackages(const std::vector<StoreItemConfig>& packages,
                                bool default_visable) {
  big_packages->DestroyChildren();
  small_packages->DestroyChildren();
  for (const StoreItemConfig& item : packages) {
    Instantiate(item.template_name, item.IsPackage() ? big_packages : small_packages)
        ->Get<StorePurchasingUI>()
        ->StartStorePurchasing(item);
  }
  if (MyVideoHelper::StoreVideoAvailable()) {
    // Copies the list, because `packages` refers to the caller's and the rebuild comes after the
    // video.
    const Action rebuild = [=, this] { UpdatePackages(packages, default_visable); };
    AddButtonCard("store_video_ui", big_packages, [this, rebuild] { WatchVideo(rebuild); });
  }
  if (default_visable) {
    AddButtonCard("store_item_more", small_packages,
                  [this] { UpdatePackages(store_item_configs, false); });
  }
  StartRoutine(UpdateAnimation());
}

void StoreScene::AddButtonCard(const char* name, const Ref<Node>& block, Action action) {
  Instantiate(name, block)->InChildren<Button>()->on_click.Add(this, std::move(action));
}

void StoreScene::WatchVideo(Action rebuild) {
  // The coins are earned even if the store has gone in the meantime.
  MyVideoHelper::ShowStoreVideo([rebuild = Action(Guard(std::move(rebuild)))](bool completed) {
    if (!completed) return;
    // Owed and saved before the popup opens, so the coins do not hang on the player finishing it.
    const Reward reward = Reward::Owe({{MyConstHelper::kBoosterCoins, kVideoCoins}});
    GameDataHelper::Get().Save();
    MySceneManager::GetFront()
        .Popup<BoosterGetScene>(BoosterGetScene::kTemplate)
        ->StartBoosters(reward);
    // UpdatePackages adds the video card only while a video is available, so a rebuild is what
    // removes it.
    if (!MyVideoHelper::StoreVideoAvailable()) rebuild();
  });
}

Routine StoreScene::UpdateAnimation() {
  const InputLock lock(*this);
  // Runs on from the upper block into the lower, so the small cards follow the big ones.
  float delay = 0;
  for (const Ref<Node>& block : {big_packages, small_packages}) {
    Layout::RebuildNow(*block);
    for (const Ref<Node>& card : block->Children()) {
      Appear(*card, delay);
      delay += kTimeBetweenCards;
    }
  }
  // Holds the lock until the last card is done. With 8 cards the last starts at 0.28 s and ends at
  // 0.53 s; `delay` is by then 0.32, so the wait is 0.57 s.
  co_await Seconds(delay + kCardAppearTime);
}

}  // namespace Quindle
