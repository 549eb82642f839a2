#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Quindle {

// The few ranks, suits or colours that a card shows or takes. The automatic player asks for them
// thousands of times a second, so they are held in place rather than on the heap.
class CardValues {
 public:
  using value_type = int;
  using const_iterator = const int*;

  CardValues() = default;
  CardValues(std::initializer_list<int> list) {
    for (const int value : list) values.at(count++) = value;
  }

  const int* begin() const { return values.data(); }
  const int* end() const { return values.data() + count; }
  bool empty() const { return count == 0; }

  bool Contains(int value) const { return std::find(begin(), end(), value) != end(); }
  bool Meets(const CardValues& other) const {
    return std::find_first_of(begin(), end(), other.begin(), other.end()) != end();
  }

 private:
  std::array<int, 4> values{};
  int count = 0;
};

}  // namespace Quindle
