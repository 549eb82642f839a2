/*
 * Queues errands by key and, in OnUpdate, runs the front one when no pause is held and every
 * motion has ended or outlasted kPatience.
 */
#include "solitaire/board/board_rest.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/misses.h"

namespace Quindle {

void BoardRest::WhenAtRest(std::string key, Action action) {
  if (IsWaitingFor(key)) return;
  errands.push_back({std::move(key), std::move(action)});
}

bool BoardRest::IsWaitingFor(std::string_view key) const {
  return std::ranges::any_of(errands, [key](const Errand& errand) { return errand.key == key; });
}

bool BoardRest::AtRest() const {
  if (IsPaused()) return false;
  return std::ranges::all_of(Motion::UnderWay(), [](const Motion::Running& motion) {
    return motion.seconds >= kPatience;
  });
}

void BoardRest::OnUpdate() {
  if (errands.empty()) return;
  if (!IsPaused()) {
    for (const Motion::Running& motion : Motion::UnderWay()) {
      if (motion.seconds >= kPatience) GiveUpOn(motion);
    }
  }
  // Read before the loop marks all errands, so one queued since the last update waits for the
  // next.
  const bool ready = errands.front().seen;
  for (Errand& errand : errands) errand.seen = true;
  if (!ready || !AtRest()) return;
  Errand errand = std::move(errands.front());
  // Off the queue before it runs, so the action may queue the same key again or call Clear.
  errands.pop_front();
  errand.action();
}

void BoardRest::GiveUpOn(const Motion::Running& motion) {
  // A stuck motion comes by in update after update, but is reported once for each name.
  if (!given_up.insert(motion.what).second) return;
  LogWarning(fmt::format("the board did not come to rest: {} has lasted {:.1f} s", motion.what,
                         motion.seconds));
  RecordMiss("rest", motion.what);
}

}  // namespace Quindle
