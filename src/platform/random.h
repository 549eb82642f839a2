#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace Platform {

// The source of chance. It does its own arithmetic, because the standard distributions differ
// between libraries and one seed must give one game on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  void Seed(uint64_t seed) { state = seed; }

  // From `min` up to but not including `max`; `min` when they are equal. With the bounds the other
  // way round it counts down, and still never gives `max`.
  int Range(int min, int max);
  // Anywhere between the two bounds.
  float Range(float min, float max);
  // At least 0 and less than 1.
  float Value();
  uint64_t Bits();
  // Such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
  std::string NewGuid();

  template <typename Items>
  void Shuffle(Items& items) {
    using std::swap;
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
      swap(items[count - 1], items[Range(0, count)]);
    }
  }

 private:
  uint64_t state;
};

}  // namespace Platform
