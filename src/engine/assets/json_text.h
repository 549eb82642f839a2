#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The longest JSON text that is read at all: past it, a text is refused before it is read, rather
// than take gigabytes and seconds. No data file comes near it, and a text of this length still
// holds a million keys.
inline constexpr std::size_t kMostJsonTextBytes = std::size_t{16} << 20;

// The deepest that arrays and objects may nest. A value is copied, compared and written out
// recursively, so a text of a few hundred thousand brackets would overflow the stack after it was
// read; no data file nests more than a few dozen deep.
inline constexpr std::size_t kMostJsonDepth = 128;

// Reads a JSON text, with or without comments, into a value whose objects keep the order of their
// keys. An object that repeats a key keeps it where it came first, with the value that came last.
// Absent when the text is not such JSON, is longer than kMostJsonTextBytes or nests deeper than
// kMostJsonDepth; the reason then goes to `problem`, if given, with the line and column where the
// text stops being JSON.
std::optional<nlohmann::ordered_json> ReadJsonText(std::string_view text, bool comments,
                                                   std::string* problem = nullptr);

}  // namespace Engine
