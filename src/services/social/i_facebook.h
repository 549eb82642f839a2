#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/lumbrix.h"
#include "services/device/social_service.h"
#include "services/social/social_platform.h"

namespace Quindle {

// One social network, as the game uses it.
class IFacebook {
 public:
  using OnText = std::function<void(const std::string&)>;
  using OnTexts = std::function<void(const std::vector<std::string>&)>;

  virtual ~IFacebook() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsLogin() const = 0;
  // Both are empty while nobody is logged in.
  virtual std::string UserId() const = 0;
  virtual std::string TokenString() const = 0;
  virtual SocialPlatform GetPlatform() const = 0;

  // Calls back only if it starts.
  virtual void Init(Action callback) = 0;
  virtual void Logout() = 0;
  // Calls back however the attempt ends.
  virtual void Login(Action callback) = 0;

  // These call back only on success: with the reply's text, and with the recipients' ids.
  virtual void API(const std::string& query, SocialService::Method method,
                   const SocialService::Parameters& parameters, OnText callback) = 0;
  virtual void AppRequest(const SocialService::Request& request, OnTexts callback) = 0;
};

}  // namespace Quindle
