#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite.h"
#include "framework/lumbrix.h"

namespace Quindle {

using PlayerEvent = Event<const std::string&>;

// A player's public face: the local player's, or an opponent's in the tournament.
struct SolitairePlayer {
  std::string player_id;
  std::string play_name;
  std::optional<std::string> player_avatar;  // the chosen picture's asset name
  int crop_number = 0;
  int max_level = 0;
  int total_star = 0;
  std::string social_id;    // empty for a guest
  int social_platform = 0;  // a SocialPlatform
  // The social network's picture, once an avatar widget has fetched it.
  SpriteRef social_avatar_sprite;
  PlayerEvent player_changed;
};

}  // namespace Quindle
