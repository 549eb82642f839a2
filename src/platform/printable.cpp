#include "platform/printable.h"

#include <cstdint>
#include <utility>

namespace Platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr unsigned char kDelete = 0x7F;
constexpr char32_t kLastC1 = 0x9F;

// The length of the UTF-8 sequence that `text` starts with and the character it encodes; a
// length of 0 when it is not one.
std::pair<size_t, char32_t> NextCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, lead};
  size_t length = 0;
  char32_t character = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    character = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    character = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    character = lead & 0x07;
  } else {
    return {0, 0};
  }
  if (text.size() < length) return {0, 0};
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    character = (character << 6) | (next & 0x3F);
  }
  return {length, character};
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const auto [length, character] = NextCharacter(text);
    const bool control =
        character < 0x20 || character == kDelete || (character >= 0x80 && character <= kLastC1);
    if (length == 0 || control) {
      // A line break in what SQLite says is a space to a reader.
      const bool spacing = character == '\n' || character == '\r' || character == '\t';
      shown += spacing && length == 1 ? std::string_view(" ") : kReplacement;
      text.remove_prefix(length == 0 ? 1 : length);
      continue;
    }
    shown += text.substr(0, length);
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace Platform
