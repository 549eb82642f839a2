#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Quindle {

// A place for one full-screen advert. Showing it uses it up, until it is loaded again. Its events
// come on the main thread.
class Advert : public Component {
 public:
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Event<> on_loaded;
  Event<const std::string&> on_failed_to_load;  // the reason
  Event<> on_rewarded;                          // a video was watched to its end
  Event<> on_closed;
};

// The device's advertising service.
class AdvertService {
 public:
  static AdvertService& Get();
  virtual ~AdvertService() = default;

  virtual void Start() = 0;
  virtual Ref<Advert> CreateRewardedVideo(const std::string& unit_id) = 0;
  virtual Ref<Advert> CreateInterstitial(const std::string& unit_id) = 0;
};

}  // namespace Quindle
