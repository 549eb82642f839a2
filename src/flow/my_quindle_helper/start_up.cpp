/*
 * Leads from the title to the hub, on the first start and again after a reset. Both ways show the
 * title, fill its bar, pass the version gate, grant what is owed and open the hub; the first start
 * also loads bundles and starts services before the bar fills. Each step runs from the callback of
 * the one before, so a step that never calls back holds the player at the title.
 */
#include "data/quindle_player_helper.h"
#include "data/version.h"
#include "farm/rewards/reward.h"
#include "flow/app/recovery_notice.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/my_fly_effect_helper.h"
#include "flow/my_quindle_helper.h"
#include "flow/my_stack_helper.h"
#include "flow/scenes/home_scene.h"
#include "flow/scenes/message_box_scene.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/sales/my_sale_helper.h"
#include "platform/device.h"
#include "services/platform/platform_helper.h"

namespace Quindle {
namespace {

constexpr float kPauseAfterUpdateBox = 0.5f;

Ref<HomeScene> ShowTitle() {
  const auto home = MySceneManager::GetFront().Navigation<HomeScene>("scenes/home_scene");
  home->StartLoadBundles();
  return home;
}

void LeaveTitleForHub(const Ref<HomeScene>& home) {
  // Granted before the hub opens, so that it starts with these rewards already in place.
  Reward::GrantAllOwed();
  MySceneManager::GetFront().Close(home, nullptr);
  ChapterScene::Open()->PlayBackground();
}

// A version that is left out, or that makes no sense, must not lock anybody out.
Version ConfiguredVersion(const std::string& key, const Version& fallback) {
  const std::string text = PlatformHelper::ReadConfig(key).value_or("");
  const std::optional<Version> version = Version::Parse(text);
  if (!version && !text.empty()) LogWarning(key + " is not a version number: " + text);
  return version.value_or(fallback);
}

}  // namespace

void MyQuindleHelper::JoinApplication(Action done) {
  const Ref<HomeScene> home = ShowTitle();
  // The callbacks are built last step first, because each captures the one that follows it. They
  // run from the bottom of this function upwards.
  const Action open_hub = [home, done = std::move(done)] {
    LeaveTitleForHub(home);
    Call(done);
  };
  const Action on_bar_full = [open_hub] {
    UpdateConfigs();
    MySaleHelper::ResetSale();
    TellOfReplacedSave([open_hub] { UpdateApplication(open_hub); });
  };
  const Action fill_bar = [home, on_bar_full] { home->ButtonStart(on_bar_full); };
  LoadBundles([fill_bar] { StartServices(fill_bar); });
}

void MyQuindleHelper::ResetApplication() {
  // Drops the queue's pending runs along with its tokens; a run left over from the old hub would
  // open its popup over the title.
  MyStackHelper::RestSolitaire();
  MySaleHelper::ResetSale();
  MyFlyEffectHelper::ResetNumber();
  MySceneManager::GetBack().Clear();
  MySceneManager::GetDefault().Clear();
  QuindlePlayerHelper::Get().UploadPlayer();

  const Ref<HomeScene> home = ShowTitle();
  home->ButtonStart([home] { UpdateApplication([home] { LeaveTitleForHub(home); }); });
}

void MyQuindleHelper::UpdateApplication(Action done) {
  // The app's own version has to parse; only the configured ones have a fallback.
  const Version app = Version::Parse(GetHost().device().app_version).value();
  if (app >= ConfiguredVersion("current_version", app)) return Call(done);

  // With current_version 1.5 and min_version 1.2, app 1.3 gets the box with a way on, and app 1.1
  // gets it without. A missing setting falls back to the app's own version and so passes.
  const bool may_go_on = app >= ConfiguredVersion("min_version", app);
  const auto box = MySceneManager::GetFront().Popup<MessageBoxScene>(
      "message_box_scene", SceneEffects::ScaleFadeInEffect, SceneEffects::ScaleFadeOutEffect);
  box->StartMessage(Localize("title_update_version"), Localize("message_update_version"),
                    Localize("btn_update"), may_go_on, [box, done = std::move(done)](bool update) {
                      // Choosing to update leaves the box open and done uncalled, so the game
                      // doesn't go on behind it.
                      if (update) return PlatformHelper::JoinMarket();
                      box->CloseSelf();
                      MyStackHelper::DelayRunning(kPauseAfterUpdateBox, done);
                    });
}

}  // namespace Quindle
