/*
 * Creates the two adverts, ties their events to reloads and passes a video's outcome to whoever
 * asked for it. Initialize starts the service before either advert is made. Showing a video stores
 * the caller's callback; the reward event sets a flag, and the close event schedules the callback
 * with that flag and then requests the next video.
 */
#include "services/adverts/google_ad_helper.h"

#include "framework/helpers/log_helper.h"
#include "services/platform/platform_helper.h"

namespace Quindle {
namespace {

constexpr float kReloadSeconds = 60;

std::string UnitId(std::string_view key) { return PlatformHelper::ReadConfig(key).value_or(""); }

}  // namespace

void GoogleAdHelper::Initialize() {
  AdvertService::Get().Start();
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void GoogleAdHelper::RequestRewardBasedVideo() {
  // Handlers are added only when the video is created, so the retry after 60 seconds and the
  // request after a closing do not stack them up.
  if (!reward_based_video) {
    reward_based_video = AdvertService::Get().CreateRewardedVideo(UnitId("admob_reward_video_id"));
    reward_based_video->on_rewarded.Add(this, [this] { completed = true; });
    reward_based_video->on_closed.Add(this, [this] { OnVideoClosed(); });
    reward_based_video->on_failed_to_load.Add(
        this, [this](const std::string& reason) { OnVideoFailedToLoad(reason); });
  }
  if (!reward_based_video->IsLoaded()) reward_based_video->Load();
}

// A load that fails is not tried again in this run.
void GoogleAdHelper::RequestInterstitial() {
  interstitial = AdvertService::Get().CreateInterstitial(UnitId("admob_interstitial_id"));
  interstitial->on_closed.Add(this, [this] { interstitial->Load(); });
  interstitial->Load();
}

bool GoogleAdHelper::ShowVideoAd(OnClosed callback) {
  if (!IsVideoReady()) return false;
  reward_completed = std::move(callback);
  reward_based_video->Show();
  return true;
}

bool GoogleAdHelper::ShowInterstitialAd() {
  if (!interstitial || !interstitial->IsLoaded()) return false;
  interstitial->Show();
  return true;
}

void GoogleAdHelper::OnVideoFailedToLoad(const std::string& reason) {
  LogHelper::Log("no rewarded video: " + reason);
  DelayDo(Seconds(kReloadSeconds), [this] { RequestRewardBasedVideo(); });
}

void GoogleAdHelper::OnVideoClosed() {
  // A service may report the reward just after the closing.
  DelayDo(
      [this] { Call(std::exchange(reward_completed, nullptr), std::exchange(completed, false)); });
  RequestRewardBasedVideo();
}

}  // namespace Quindle
