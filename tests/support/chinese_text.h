#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/break_hint.h"
#include "engine/text/utf8.h"
#include "support/chinese_phrases.h"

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

// The first of the listed words and phrases that one of the text's break hints splits, or none.
inline std::optional<std::string_view> SplitPhrase(std::string_view text) {
  std::string plain;
  std::vector<size_t> hints;  // where in `plain` each one stands
  for (size_t at = 0; at < text.size();) {
    if (text.substr(at).starts_with(Engine::kBreakHintUtf8)) {
      hints.push_back(plain.size());
      at += Engine::kBreakHintUtf8.size();
    } else {
      plain.push_back(text[at++]);
    }
  }
  for (const std::string_view phrase : kChinesePhrases) {
    for (size_t start = plain.find(phrase); start != plain.npos;
         start = plain.find(phrase, start + 1)) {
      const auto inside = [&](size_t hint) { return hint > start && hint < start + phrase.size(); };
      if (std::ranges::any_of(hints, inside)) return phrase;
    }
  }
  return std::nullopt;
}
