#pragma once

#include <string_view>

#include "engine/text/break_hint.h"
#include "engine/text/utf8.h"

// Whether a Chinese text is long enough to wrap and yet nowhere says where its lines may break.
inline bool LacksBreakHints(std::string_view text) {
  constexpr int kOneLine = 16;  // Chinese characters on a line of the narrowest lesson message
  int chinese = 0;
  for (size_t at = 0; at < text.size();) {
    const char32_t code = Engine::Utf8::Next(text, at);
    chinese += code >= 0x3400 && code <= 0x9FFF;
  }
  return chinese >= kOneLine && text.find(Engine::kBreakHintUtf8) == text.npos;
}
