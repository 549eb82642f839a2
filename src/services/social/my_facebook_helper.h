#pragma once

namespace Quindle {

struct ChapterConfig;

// Invites a guest to log in: once for each save, and not before the player has something to lose.
class MyFacebookHelper {
 public:
  // A step of the hub's popup queue. True when it opened the invitation.
  static bool StartFacebookLogin(const ChapterConfig& chapter_config);
};

}  // namespace Quindle
