#pragma once

#include <functional>

namespace Quindle {

// Says when a rewarded video may be offered, by the daily limits and lowest levels of
// "video_limit_config.csv", and counts those that were watched. It does not save.
//
// Ask a placement's Available first: Show does not, and with no video loaded it never calls back.
// The callback comes much later, so guard one that uses `this`.
class MyVideoHelper {
 public:
  using Callback = std::function<void(bool completed)>;

  static bool TotalAvailable();
  static bool StoreVideoAvailable();
  static bool HarvstAvailable();
  static bool PlayTicketAvailable();
  static bool GameOverAvailable();
  static bool WheelAvailable();

  static void ShowStoreVideo(Callback callback);
  static void ShowHarvstVideo(Callback callback);
  static void ShowPlayTicketVideo(Callback callback);
  static void ShowGameOverVideo(Callback callback);
  static void ShowWheelVideo(Callback callback);
};

}  // namespace Quindle
