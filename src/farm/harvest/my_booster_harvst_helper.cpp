/*
 * Keeps the harvest clock as one stored time, that of the last harvest, and works out the time
 * left whenever it is asked. Collecting sets that time to now, records the coins and, if the hub
 * is found, restarts its sign and sends coins flying to the counter.
 */
#include "farm/harvest/my_booster_harvst_helper.h"

#include "data/game_data_helper.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/harvest/harvst_button_ui.h"
#include "farm/harvest/harvst_scene.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "services/adverts/my_video_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr const char* kHarvstGroup = "harvst_group";
constexpr const char* kHarvstTicks = "ticks";
constexpr int kFlyingCoins = 8;

void SetLastHarvest(DateTime time) {
  GameDataHelper::Get().SetGroupValue(kHarvstGroup, kHarvstTicks, time);
}

void UpdateCoinCounters() { MyBoosterHelper::BoosterInvoke(MyConstHelper::kBoosterCoins); }

// The counter starts counting when the first coin reaches it.
void ShowHarvest(ChapterScene& hub) {
  const auto button = hub.node().InChildren<HarvstButtonUI>();
  const Ref<Node> icon = hub.node().Find(std::string(HubPaths::kCoins) + "/icon");
  if (button) button->StartCountdown();
  // Without a start or an end for the flight, the counters are updated at once.
  if (!button || !icon) return UpdateCoinCounters();

  MyEffectHelper::FlyCoins3D(kFlyingCoins, button->node().WorldPosition(), icon, [](int coin) {
    if (coin > 0) return;
    MyAudioHelper::PlaySound("coin_loop_1");
    UpdateCoinCounters();
  });
}

}  // namespace

TimeSpan MyBoosterHarvstHelper::HarvestTimeSpan() {
  const DateTime now = MySystemHelper::Now();
  const DateTime last =
      GameDataHelper::Get().GetGroupValue(kHarvstGroup, kHarvstTicks).AsDateTime().value_or(now);
  // With nothing stored, `last` is `now`. Storing it starts the first growth; otherwise every
  // question would begin the hour anew.
  SetLastHarvest(last);
  // A harvest at 10:00 leaves 40 minutes at 10:20. From 11:00 on the result stays at zero, the
  // value that callers test for.
  return std::max(last + kGrowingTime - now, TimeSpan());
}

int MyBoosterHarvstHelper::HarvstCoinsSpeed() {
  const auto chapter = MySolitaireHelper::GetPlayChapterConfig();
  return chapter ? chapter->harvst_coins
                 : MySolitaireHelper::GetDefaultChapterConfig().harvst_coins;
}

void MyBoosterHarvstHelper::StartHarvst(int coins) {
  if (!MyVideoHelper::HarvstAvailable()) return HarvstCoins(coins);
  MySceneManager::GetDefault().Popup<HarvstScene>("harvest_scene")->StartHarvst(coins);
}

void MyBoosterHarvstHelper::HarvstCoins(int coins) {
  MyAudioHelper::PlaySound("harvst_booster");
  // Stored before ShowHarvest, whose StartCountdown reads it. In the other order the sign would
  // still find the old harvest ready and stop counting.
  SetLastHarvest(MySystemHelper::Now());
  MyBoosterHelper::RecordBooster(MyConstHelper::kBoosterCoins, coins, 0, false);
  if (const auto hub = ChapterScene::Find()) ShowHarvest(*hub);
}

void MyBoosterHarvstHelper::ResetHarvst() { SetLastHarvest(MySystemHelper::Now() - kGrowingTime); }

}  // namespace Quindle
