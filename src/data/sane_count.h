#pragma once

#include <algorithm>

namespace Quindle {

// A count or a price that comes from a save, a table or a server. No sound one is negative or comes
// near this limit, which leaves room to add to it and to multiply it by a bet.
inline int SaneCount(int count) {
  constexpr int kMost = 10'000'000;
  return std::clamp(count, 0, kMost);
}

}  // namespace Quindle
