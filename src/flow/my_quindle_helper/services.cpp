#include <vector>

#include "data/quindle_player_helper.h"
#include "farm/rewards/booster_get_scene.h"
#include "farm/wheel/paid_spins.h"
#include "flow/my_quindle_helper.h"
#include "flow/scenes/default_scene.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/store/my_package_helper.h"
#include "liveops/store/my_store_helper.h"
#include "server/server_message_helper.h"
#include "server/synchronize_helper.h"
#include "services/adverts/google_ad_helper.h"
#include "services/device/analytics_service.h"
#include "services/notifications/notification_helper.h"
#include "services/platform/my_web_view_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "services/social/my_social_helper.h"

namespace Quindle {
namespace {

// Spreads the services' work over several frames, so that the title keeps moving.
constexpr float kTimeBetweenServices = 0.02f;

void StartAnalytics() {
  AnalyticsService::Get().CheckDependencies([](bool available) {
    if (available) AnalyticsService::Get().SetCollectionEnabled(true);
  });
}

// Takes the deliveries that no screen wants. The boosters are owed before the purchase is recorded,
// so one save stores both.
bool DeliverPackage(const std::string& transaction, const PurchasingItem& item) {
  // A spin of a gold wheel is for PaidSpins to take.
  if (item.package == item.purchasing) return false;
  const auto boosters = MyPackageHelper::StringToBoosters(item.package);
  const Reward reward = boosters ? Reward::Owe(*boosters) : Reward();
  MyStoreHelper::SavePurchasing(transaction, item);
  if (!boosters) return true;
  MySceneManager::GetFront()
      .Popup<BoosterGetScene>(BoosterGetScene::kTemplate, SceneEffects::ScaleFadeInEffect,
                              SceneEffects::ScaleFadeOutEffect)
      ->StartBoosters(reward);
  return true;
}

// An empty popup keeps the player off the game while the store has a purchase.
void StartPurchases() {
  OrvelPurchasingHelper& purchases = OrvelPurchasingHelper::Get();
  purchases.on_purchasing.Add([] {
    MySceneManager::GetFront().Popup<DefaultScene>("default_scene",
                                                   SceneEffects::ColorFadeInEffect);
  });
  purchases.on_purchased.Add([] {
    MySceneManager& front = MySceneManager::GetFront();
    while (const auto overlay = front.FindScene<DefaultScene>()) front.Close(overlay, nullptr);
  });
  purchases.Append(purchases, &DeliverPackage);
  PaidSpins::Get().Initialize();
  purchases.Initialize();
}

// Each of these starts its own work and returns at once.
void StartInTurn(Action done) {
  const std::vector<Action> steps = {
      &MyWebViewHelper::StartView,
      [] { GoogleAdHelper::Get().Initialize(); },
      [] { SynchronizeHelper::Get().Initialize(); },
      [] { NotificationHelper::Get().Initialize(); },
      [] { ServerMessageHelper::Get().Initialize(); },
      [] { QuindlePlayerHelper::Get().UploadPlayer(); },
      [] { QuindlePlayerHelper::Get().DownloadPlayers(); },
  };
  const Sequence chain;
  for (const Action& step : steps) chain.AppendCallback(step).AppendInterval(kTimeBetweenServices);
  chain.OnComplete(std::move(done));
}

}  // namespace

void MyQuindleHelper::StartServices(Action done) {
  StartAnalytics();
  StartPurchases();
  MySocialHelper::Initialize([done = std::move(done)] { StartInTurn(done); });
}

}  // namespace Quindle
