#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The values that the programs' options take. Each check gives what was expected, or an empty text
// when the value is sound.

// "http://host", "https://host:port/path", where the host is a name, an IPv4 address, or an IPv6
// one between brackets.
std::string CheckServerAddress(std::string_view url);
// A time that the simulated clock can start at.
std::string CheckTime(std::string_view text);
// A name that a device gives its language.
std::string CheckLanguage(std::string_view name);

// Digits only, and within range: no sign, no space, no fraction.
std::optional<std::uint64_t> ParseCount(std::string_view text);

}  // namespace Platform
