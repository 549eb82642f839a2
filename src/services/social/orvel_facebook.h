#pragma once

#include "services/social/i_facebook.h"

namespace Quindle {

// The social network that the device's own client reaches. The game stands still while that
// client's screens cover it.
class OrvelFacebook final : public IFacebook {
 public:
  bool IsInitialized() const override;
  bool IsLogin() const override;
  std::string UserId() const override;
  std::string TokenString() const override;
  SocialPlatform GetPlatform() const override { return SocialPlatform::kFacebook; }

  void Init(Action callback) override;
  void Logout() override;
  void Login(Action callback) override;
  void API(const std::string& query, SocialService::Method method,
           const SocialService::Parameters& parameters, OnText callback) override;
  void AppRequest(const SocialService::Request& request, OnTexts callback) override;
};

}  // namespace Quindle
