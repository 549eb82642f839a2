#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"
#include "services/social/social_platform.h"

namespace Quindle {

// Logging in with a social network. The game keeps no login state of its own: it is always what the
// network's client says.
class MySocialHelper {
 public:
  // Those that are offered.
  static std::vector<SocialPlatform> GetSocialPlatforms() { return {SocialPlatform::kFacebook}; }
  static bool IsOffered(SocialPlatform platform);
  static bool MultipleSocialPlatforms() { return GetSocialPlatforms().size() > 1; }

  // Calls back once: when the client is ready, or when it has been waited for long enough.
  static void Initialize(Action callback);

  static bool IsLogin();
  static bool IsLogin(SocialPlatform platform);
  // Calls back however the attempt ends, unless the platform is not offered or not ready.
  static void Login(SocialPlatform platform, Action callback);
  static void Logout(SocialPlatform platform);
  static void Logout() { Logout(GetSocialPlatform()); }
  // After every login attempt, successful or not, and after every logout.
  static Event<>& LoginChanged();

  // A guest, and empty, while logged out.
  static SocialPlatform GetSocialPlatform();
  static std::string GetSocailId();

  // Does not call back unless the logged-in user's profile has both.
  static void DonwloadPlayerInfo(
      std::function<void(const std::string& id, const std::string& name)> callback);
  // Where to download a user's picture; empty for a platform that has none.
  static std::string PictureUrl(SocialPlatform platform, std::string_view social_id);
};

}  // namespace Quindle
