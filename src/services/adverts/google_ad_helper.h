#pragma once

#include <functional>
#include <string>

#include "framework/helpers/singleton_behaviour.h"
#include "services/device/advert_service.h"

namespace Quindle {

// Keeps one rewarded video and one interstitial loaded, and reports whether a video was watched to
// its end. When one may be offered is for MyVideoHelper and MyCategoryPlayerHelper to say.
class GoogleAdHelper final : public SingletonBehaviour<GoogleAdHelper> {
 public:
  using OnClosed = std::function<void(bool completed)>;

  void Initialize();

  bool IsVideoReady() const { return reward_based_video && reward_based_video->IsLoaded(); }
  // From ShowVideoAd until its callback has been called.
  bool IsVideoShowing() const { return static_cast<bool>(reward_completed); }
  // Calls back at the end of the frame in which the video is closed. When none is loaded it gives
  // false and never calls back.
  bool ShowVideoAd(OnClosed callback);
  // False when none is loaded.
  bool ShowInterstitialAd();

  void RequestRewardBasedVideo();
  void RequestInterstitial();

 private:
  void OnVideoFailedToLoad(const std::string& reason);
  void OnVideoClosed();

  Ref<Advert> reward_based_video;
  Ref<Advert> interstitial;
  OnClosed reward_completed;
  bool completed = false;
};

}  // namespace Quindle
