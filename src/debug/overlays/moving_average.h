#pragma once

#include <algorithm>
#include <deque>
#include <numeric>

namespace Quindle {

// The mean of the latest values of a series.
class MovingAverage {
 public:
  static constexpr float kNotYet = -1;

  // Takes one more value. The first `history_size` only fill the window.
  float GetAverage(float new_value, int history_size) {
    const size_t window = std::max(history_size, 1);
    values.push_back(new_value);
    if (values.size() <= window) return kNotYet;
    values.erase(values.begin(), values.end() - window);
    return std::accumulate(values.begin(), values.end(), 0.f) / window;
  }

 private:
  std::deque<float> values;
};

}  // namespace Quindle
