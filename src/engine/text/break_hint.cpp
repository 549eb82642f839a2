/*
 * Puts word joiners into UTF-8 text, and strips them and break hints out again, byte by byte.
 */
#include "engine/text/break_hint.h"

namespace Engine {

std::string Unbroken(std::string_view text) {
  std::string joined;
  for (const char letter : text) {
    joined += letter;
    // No byte of a longer UTF-8 character equals '-', so "a-b" grows from three bytes to six.
    if (letter == '-') joined += kWordJoinerUtf8;
  }
  return joined;
}

std::string WithoutBreakHints(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(kBreakHintUtf8) || rest.starts_with(kWordJoinerUtf8)) {
      // Both take three bytes.
      at += kBreakHintUtf8.size();
      continue;
    }
    plain += text[at++];
  }
  return plain;
}

}  // namespace Engine
