#pragma once

#include <string>
#include <string_view>

namespace Platform {

// `text` with each control character, and each byte that is not part of UTF-8, shown as U+FFFD
// (line breaks and tabs as spaces), so that what a file or the system says cannot move a
// terminal's cursor or garble a box.
std::string Printable(std::string_view text);

}  // namespace Platform
