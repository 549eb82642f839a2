// The two popups that start a login. Open either on the default layer; it closes itself once the
// player is logged in, and stays open for another try when the attempt fails or is cancelled.
#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The invitation to log in with the one network, and what the first login earns.
class FacebookTipScene final : public BaseScene {
 public:
  static constexpr const char* kTemplate = "facebook_tip_scene";

 private:
  void OnCreated() override;
  void ShowReward();
};

// A button for each network that is offered, for when there are several.
class SocialLoginScene final : public BaseScene {
 public:
  static constexpr const char* kTemplate = "social_login_scene";

 private:
  void OnStart() override;
};

}  // namespace Quindle
