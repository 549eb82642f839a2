/*
 * Decodes one UTF-8 character per call; the caller keeps `offset` below the text's size.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace Engine::Utf8 {

char32_t Next(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the lead byte's payload: 0xE2 has length 3, and the mask 0x0F leaves 2.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call starts with it.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text[offset++] & 0x3F);
  }
  return code;
}

}  // namespace Engine::Utf8
