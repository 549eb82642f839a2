#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A zero-width space marks where a phrase may break. Texts written without spaces carry it so that
// their lines keep words whole. Layout takes it as a place to break and never draws or measures it.
inline constexpr char32_t kBreakHint = U'\u200B';
inline constexpr std::string_view kBreakHintUtf8 = "\xE2\x80\x8B";

// A word joiner marks where a line must not break, as after the hyphens of a file's name. Layout
// never draws or measures it either.
inline constexpr char32_t kWordJoiner = U'\u2060';
inline constexpr std::string_view kWordJoinerUtf8 = "\xE2\x81\xA0";

// The text with a word joiner after each hyphen, so that a name kept whole reads as one.
std::string Unbroken(std::string_view text);

// The text as a reader sees it, without break hints or word joiners, for logs, tests and the
// clipboard.
std::string WithoutBreakHints(std::string_view text);

}  // namespace Engine
