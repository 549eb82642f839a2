/*
 * Picks an id by subtracting weights from the number until it falls inside one.
 */
#include "farm/slots/reels/be_choice.h"

namespace Tumbrelle {

void BEChoice::Add(int id, int value) {
  if (value == 0) return;
  ids.push_back(id);
  values.push_back(value);
  value_total += value;
}

int BEChoice::Choice(int r) const {
  if (r < 0) return -1;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // With weights 3 and 5, the number 4 passes the first, becomes 1 and picks the second.
    if (r < values[i]) return ids[i];
    r -= values[i];
  }
  return -1;
}

}  // namespace Tumbrelle
