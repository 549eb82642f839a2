#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/date_time.h"

namespace Backend {

// One match of the slot tournament. There are two a week, with six hours of rest before each: from
// Wednesday 18:00 to the end of Saturday, and from Sunday 06:00 to Wednesday noon, universal time.
// The calendar follows from the clock alone, so nothing has to run for a match to roll over.
struct Match {
  // The one that is running or, during a rest, about to start.
  static Match At(Platform::DateTime now);
  static std::optional<Match> FromId(const std::string& id);

  std::string Id() const { return std::to_string(number); }
  Platform::DateTime Start() const;
  Platform::DateTime End() const;
  Match Next() const { return {number + 1}; }

  std::int64_t number = 0;
};

}  // namespace Backend
