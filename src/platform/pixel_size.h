#pragma once

#include <optional>
#include <string_view>

namespace Platform {

struct PixelSize {
  // Reads "1920x1080". Nothing when malformed, or too small or large for a window.
  static std::optional<PixelSize> Parse(std::string_view text);

  bool operator==(const PixelSize&) const = default;

  int width = 0;
  int height = 0;
};

}  // namespace Platform
