#pragma once

#include <deque>
#include <set>
#include <string>

#include "framework/effects/motion.h"
#include "framework/lumbrix.h"

namespace Quindle {

// Runs what waits for the board to be at rest: a guide's dialog or a tip, which cards in the air
// would fly over and which talk about the cards as they lie. Errands run in the order they came,
// one a frame, and none in the frame it came in, when what brought it may not have set off yet.
// The board is at rest while no `Motion` is under way and no pause is held.
class BoardRest final : public Component {
 public:
  // Longer than anything that can be under way on a board that takes no moves, of which a jackpot
  // card's reveal, up to 4.4 s, is the longest. A motion that lasts longer is taken to be stuck:
  // it is logged, counted as a miss, and waited for no more.
  static constexpr double kPatience = 6;

  // An errand whose `key` is already waiting is not queued twice.
  void WhenAtRest(std::string key, Action action);
  // Keeps the errands waiting for as long as it is held, with no patience: a dialog that waits for
  // the player's tap, and that the next must not talk over.
  using Pause = std::shared_ptr<const void>;
  [[nodiscard]] Pause Hold() const { return pauses; }
  bool IsPaused() const { return pauses.use_count() > 1; }
  // Whether an errand waits.
  bool IsWaiting() const { return !errands.empty(); }
  bool IsWaitingFor(std::string_view key) const;
  // Whether nothing is under way, a stuck motion aside.
  bool AtRest() const;
  // The level is being left: nothing that waited is wanted any more.
  void Clear() { errands.clear(); }

 private:
  struct Errand {
    std::string key;
    Action action;
    bool seen = false;  // by an update after the one it came in
  };

  void OnUpdate() override;
  void GiveUpOn(const Motion::Running& motion);

  std::deque<Errand> errands;
  Pause pauses = std::make_shared<char>();
  std::set<std::string> given_up;
};

}  // namespace Quindle
