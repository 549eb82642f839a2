#pragma once

#include <string>
#include <string_view>

namespace Quindle {

// A path as a box shows it: printable, and free to break after each slash, dot, dash or underscore,
// so that a long folder wraps rather than shrinking the whole text or breaking a word.
std::string ShownPath(std::string_view path);

// A file's name as a box shows it: printable, and kept on one line, as a name of the game's own is
// short enough for one and reads best whole.
std::string ShownName(std::string_view name);

}  // namespace Quindle
