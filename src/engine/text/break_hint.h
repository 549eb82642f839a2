#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A zero-width space marks where a phrase may break. Texts written without spaces carry it so that
// their lines keep words whole. Layout takes it as a place to break and never draws or measures it.
inline constexpr char32_t kBreakHint = U'\u200B';
inline constexpr std::string_view kBreakHintUtf8 = "\xE2\x80\x8B";

// The text as a reader sees it, for logs, tests and the clipboard.
std::string WithoutBreakHints(std::string_view text);

}  // namespace Engine
