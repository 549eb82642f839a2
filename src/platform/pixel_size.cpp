/*
 * Splits the text at its first "x" and gives a size only if both halves pass the same check of
 * digits and range.
 */
#include "platform/pixel_size.h"

#include <charconv>

namespace Platform {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const bool whole = std::from_chars(text.data(), end, side).ptr == end;
  // Digits too many for an int are all consumed but leave `side` at 0, as does empty text, so the
  // lower bound turns both away.
  if (!whole || side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

}  // namespace Platform
