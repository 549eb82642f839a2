#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Engine {
class Node;
}
namespace Lumbrix {
class JsonFields;
}

namespace Quindle {

// How a level ended: won, given up (neither flag is set) or quit.
struct SolitaireResult {
  void Bind(Lumbrix::JsonFields& fields);

  bool player_quit = false;
  bool window_closed = false;  // given up as the game closed, so no screen follows
  int remain_hand = 0;         // cards left in the draw pile at a win
  int level_hand = 0;          // cards dealt into it
  bool level_completed = false;
  Engine::Ref<Engine::Node> level_completed_prefab;  // the panel that the result screen takes over
  int level_star = 0;
  int total_score = 0;
  int booster_coins = 0;
  int booster_slot = 0;
  int level_tickets = 0;
  int streak_number = 0;                   // the streak grade times the bet
  std::vector<int> streak_numbers;         // the streak grade at each draw
  std::vector<std::string> play_boosters;  // one entry for each use
};

using SolitaireResultEvent = Engine::Event<const SolitaireResult&>;

}  // namespace Quindle
