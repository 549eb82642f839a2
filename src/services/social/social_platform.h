#pragma once

namespace Quindle {

// The numbers are stored by the servers.
enum class SocialPlatform { kGuest, kFacebook, kGoogle, kTwitter, kApple, kWechat, kHuawei };

}  // namespace Quindle
