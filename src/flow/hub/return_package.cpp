// The popup queue's step that greets a player who has been away for long.

#include "data/game_data_helper.h"
#include "data/my_csv_helper.h"
#include "data/my_statistics_helper.h"
#include "farm/rewards/booster_reward_scene.h"
#include "flow/my_stack_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {
namespace {

constexpr const char* kToken = "show_reture_package";

}  // namespace

bool MyStatisticsHelper::ShowReturePackage(const ChapterConfig&) {
  if (!TakeReturnPackageDue()) return false;
  const auto package = MyCSVHelper::BoosterConfigs("return_package");
  if (!package) return false;
  const Reward reward = Reward::Owe(ToDefaultBoosterConfigs(*package));
  GameDataHelper::Get().Save();

  // The popup keeps the token in its callback, and so lets go of it however it ends.
  const MyStackHelper::Hold token = MyStackHelper::AppendStack(kToken);
  MyAudioHelper::PlaySound("return_package");
  BoosterRewardScene::Open()->StartBoosters(
      Localize("return_package_title"), Localize("return_package_message"), Localize("btn_collect"),
      reward, {}, [token] { token.Release(); });
  return true;
}

}  // namespace Quindle
