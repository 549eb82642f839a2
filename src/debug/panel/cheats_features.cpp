// Cheats that open popups and side games out of turn.

#include "data/my_csv_helper.h"
#include "debug/panel/cheat_page.h"
#include "farm/dice/dice_helper.h"
#include "farm/dice/dice_scene.h"
#include "farm/harvest/my_booster_harvst_helper.h"
#include "farm/rewards/booster_reward_scene.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/wheel/my_wheel_helper.h"
#include "farm/wheel/wheel_scene.h"
#include "flow/my_loading_helper.h"
#include "framework/helpers/log_helper.h"
#include "framework/json/json_value.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/daily_bonus/daily_bonus_scene.h"
#include "liveops/rate/rate_scene.h"
#include "liveops/sales/my_sale_helper.h"
#include "server/synchronize_helper.h"
#include "services/device/social_service.h"
#include "services/social/login_scenes.h"

namespace Quindle {
namespace {

// Shows the rewards configured as "return_package" in the ordinary reward scene; without such a
// configuration the button does nothing.
void OpenReturnPackage() {
  const auto package = MyCSVHelper::BoosterConfigs("return_package");
  if (!package) return;
  BoosterRewardScene::Open()->StartBoosters(
      Localize("return_package_title"), Localize("return_package_message"), Localize("btn_collect"),
      ToDefaultBoosterConfigs(*package), {});
}

// The typed number becomes the day, passed on unchecked after a fixed 1. The callback handed to
// the scene uploads the save.
void OpenDailyBonus(int day) {
  MySceneManager::GetDefault()
      .Popup<DailyBonusScene>("daily_bonus_scene")
      ->StartDailyReward(1, day, [] { SynchronizeHelper::Get().Upload(false); });
}

// Acts only on a wheel scene that is already open, so WheelButton has to be pressed first or the
// wheel reached through play.
void ForceWheel() {
  if (const auto wheel = MySceneManager::GetDefault().FindScene<WheelScene>()) wheel->DebugWheel();
}

// The level is set before the loading starts, so that the dice scene opens with it already in
// place.
void OpenDiceTrail(int cleared_nodes) {
  DiceHelper::SetPlayLevel(cleared_nodes);
  MyLoadingHelper::LoadingScene(&DiceScene::Open);
}

// The answer arrives through a callback and is shown in the log, first as the raw reply and then
// as the link alone. No reply logs nothing.
void LogAppLink() {
  SocialService::Get().GetAppLink([](const std::optional<std::string>& reply) {
    if (!reply) return;
    LogHelper::LogError(*reply);
    // A reply that is not JSON falls back to a default value, so the raw text logged above is
    // still there to read.
    const JsonValue link = JsonValue::Parse(*reply).value_or(JsonValue());
    if (const auto url = link["url"].AsText()) LogHelper::LogError(*url);
  });
}

}  // namespace

// Names the controls exactly as the panel's template does, odd spellings included; a changed name
// here would no longer match its node. Controls wired with OnNumber read a number from an input
// field, while those wired with OnPress need only the click.
void CheatPage::WireFeatures() {
  OnPress("ReturnPackageButton", OpenReturnPackage);
  OnPress("FacebookButton",
          [] { MySceneManager::GetDefault().Popup(FacebookTipScene::kTemplate); });
  OnPress("ShareButton", LogAppLink);
  OnNumber("DailyBonus", OpenDailyBonus);
  OnPress("LocalSaleButton", [] { MySaleHelper::DebugStartSale(); });
  OnPress("RateButton", [] { RateScene::Open()->StartRate(nullptr); });

  OnPress("HarvstButton", &MyBoosterHarvstHelper::ResetHarvst);
  // No callback is passed, so nothing on this page follows the wheel's end.
  OnPress("WheelButton", [] { MyWheelHelper::DebugStartWheel(nullptr); });
  OnPress("WheelRewardButton", ForceWheel);
  OnNumber("SlotButton", &MySlotsHelper::UploadPlayer);
  OnNumber("DiceButton", OpenDiceTrail);
  // One press does both steps, the tutorial first and the level availability after it.
  OnPress("UpdateDiceButton", [] {
    DiceHelper::DebugStartTutorial();
    DiceHelper::DebugLevelAvailability();
  });
}

}  // namespace Quindle
