#pragma once

#include "services/device/advert_service.h"

namespace Quindle {

// Short placeholders with a close button. A video earns its reward when its bar has filled; an
// interstitial then closes by itself. None loads while the game is offline.
class StandInAdverts final : public AdvertService {
 public:
  enum class Viewer { kPlayer, kWatchesToTheEnd, kClosesEarly };

  void Start() override {}
  Ref<Advert> CreateRewardedVideo(const std::string& unit_id) override;
  Ref<Advert> CreateInterstitial(const std::string& unit_id) override;

  // For tests: whether there are any, and who decides how they end. Only a player sees the sheet.
  bool available = true;
  Viewer viewer = Viewer::kPlayer;
};

}  // namespace Quindle
