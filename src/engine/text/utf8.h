#pragma once

#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Reads the character at `offset` and moves past it. A malformed one reads as kReplacement.
char32_t Next(std::string_view text, size_t& offset);

}  // namespace Engine::Utf8
