#pragma once

namespace Quindle {

// The numbers are stored by the servers.
enum class SocialPlatform { kGuest, kFacebook, kGoogle, kTwitter, kApple, kWechat, kHuawei };

constexpr const char* NameOf(SocialPlatform platform) {
  constexpr const char* kNames[] = {"Guest", "Facebook", "Google", "Twitter",
                                    "Apple", "Wechat",   "Huawei"};
  return kNames[static_cast<int>(platform)];
}

}  // namespace Quindle
