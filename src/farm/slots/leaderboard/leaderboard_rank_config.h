#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Quindle {

// How the rows of some ranks look. Both bounds are inclusive.
struct LeaderboardRankConfig {
  void Bind(Fields& fields) {
    fields("current_player_tracing_upper", current_player_tracing_upper);
    fields("current_player_tracing_lower", current_player_tracing_lower);
    fields("normal_player_object", normal_player_object);
    fields("current_player_object", current_player_object);
    fields("start_rank", start_rank)("limit_rank", limit_rank);
  }

  bool Available(int rank) const { return start_rank <= rank && rank <= limit_rank; }

  // Where the player's row sticks while its place is scrolled out of sight. A style that names none
  // uses those of the default style.
  Ref<Node> current_player_tracing_upper;
  Ref<Node> current_player_tracing_lower;
  // The rows of others, and of the player.
  Asset<Template> normal_player_object;
  Asset<Template> current_player_object;
  int start_rank = 0;
  int limit_rank = 0;
};

}  // namespace Quindle
