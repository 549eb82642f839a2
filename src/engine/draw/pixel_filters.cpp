/*
 * Filters for 8-bit pictures. Halved and Bleed both rest on Mean, whose weighting keeps the colour
 * of invisible pixels out of the result. Gray and Bleed change the picture in place, while Halved
 * and Padded return a new one.
 */
#include "engine/draw/pixel_filters.h"

#include <algorithm>

namespace Engine::PixelFilters {

using Platform::Pixels;
using Platform::Rgba;

namespace {

// The mean of a block, cut to the picture, with each colour weighted by its alpha.
Rgba Mean(const Pixels& pixels, int left, int top, int right, int bottom) {
  // Nine pixels, the largest block used here, sum to at most 9 * 255 * 255 = 585225, well within
  // an int.
  int r = 0, g = 0, b = 0, a = 0, count = 0;
  for (int y = std::max(top, 0); y <= std::min(bottom, pixels.height - 1); ++y) {
    for (int x = std::max(left, 0); x <= std::min(right, pixels.width - 1); ++x, ++count) {
      const Rgba pixel = pixels.At(x, y);
      r += pixel.r * pixel.a;
      g += pixel.g * pixel.a;
      b += pixel.b * pixel.a;
      a += pixel.a;
    }
  }
  // Nothing in the block is visible, and the sum of alphas is about to be a divisor.
  if (a == 0) return {};
  const auto share = [](int sum, int parts) { return uint8_t((sum + parts / 2) / parts); };
  // Colours are divided by the summed alpha, but alpha by the number of pixels. One opaque red
  // pixel among four otherwise transparent ones stays fully red, with alpha (255 + 2) / 4 = 64.
  return {share(r, a), share(g, a), share(b, a), share(a, count)};
}

}  // namespace

bool IsOpaque(const Pixels& pixels) {
  return std::ranges::all_of(pixels.data, [](Rgba pixel) { return pixel.a == 255; });
}

bool TouchesEdge(const Pixels& pixels) {
  // Alpha up to this value counts as nothing showing.
  constexpr int kFaint = 16;
  for (int x = 0; x < pixels.width; ++x) {
    if (std::max(pixels.At(x, 0).a, pixels.At(x, pixels.height - 1).a) > kFaint) return true;
  }
  for (int y = 0; y < pixels.height; ++y) {
    if (std::max(pixels.At(0, y).a, pixels.At(pixels.width - 1, y).a) > kFaint) return true;
  }
  return false;
}

Pixels Halved(const Pixels& pixels) {
  // Odd sizes round up: a width of 5 gives 3, and the last column is averaged from column 4 alone.
  // A side of 1 stays 1.
  Pixels half((pixels.width + 1) / 2, (pixels.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      half.At(x, y) = Mean(pixels, 2 * x, 2 * y, 2 * x + 1, 2 * y + 1);
    }
  }
  return half;
}

Pixels Padded(const Pixels& pixels) {
  Pixels padded(pixels.width + 2, pixels.height + 2);
  for (int y = 0; y < pixels.height; ++y) {
    std::copy_n(&pixels.At(0, y), pixels.width, &padded.At(1, y + 1));
  }
  return padded;
}

void Gray(Pixels& pixels) {
  for (Rgba& pixel : pixels.data) {
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>(Luminance(pixel.r, pixel.g, pixel.b));
  }
}

void Bleed(Pixels& pixels) {
  for (int y = 0; y < pixels.height; ++y) {
    const Rgba* above = &pixels.At(0, std::max(y - 1, 0));
    const Rgba* below = &pixels.At(0, std::min(y + 1, pixels.height - 1));
    Rgba* row = &pixels.At(0, y);
    // A quick test of the three rows, so that Mean runs only next to something visible.
    const auto shows = [&](int x) { return (above[x].a | row[x].a | below[x].a) != 0; };
    for (int x = 0; x < pixels.width; ++x) {
      if (row[x].a != 0) continue;
      if (shows(std::max(x - 1, 0)) || shows(x) || shows(std::min(x + 1, pixels.width - 1))) {
        row[x] = Mean(pixels, x - 1, y - 1, x + 1, y + 1);
        // With alpha back at 0 the pixel has no weight in later means. That lets the loop work in
        // place, and keeps the colour from spreading further than one pixel.
        row[x].a = 0;
      }
    }
  }
}

}  // namespace Engine::PixelFilters
