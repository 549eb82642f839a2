#pragma once

#include <vector>

namespace Tumbrelle {

// A weighted choice: each id owns as many of the numbers from 0 up to the total as it weighs.
class BEChoice {
 public:
  void Clear() { *this = {}; }
  void Add(int id, int value);
  // The id that owns `r`; -1 when none does.
  int Choice(int r) const;
  int ValueTotal() const { return value_total; }

 private:
  std::vector<int> ids;
  std::vector<int> values;
  int value_total = 0;
};

}  // namespace Tumbrelle
