#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Platform {

struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Rgba&) const = default;
};

// A picture in memory. Rows run from the top, and colours are not multiplied by their alpha.
struct Pixels {
  Pixels() = default;
  Pixels(int width, int height, Rgba fill = {})
      : width(width), height(height), data(static_cast<size_t>(width) * height, fill) {}

  Rgba& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgba> data;
};

}  // namespace Platform
