#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quindle {

// The maker's other games, as the settings screen lists them.
class MoregameHelper {
 public:
  // Each game's icon and its link, in the order of "google_play_games.json".
  static const std::vector<std::pair<std::string, std::string>>& store_games();
};

}  // namespace Quindle
