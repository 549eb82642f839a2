#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The 128-bit xxHash of `bytes`, as 32 lower-case hexadecimal digits.
std::string Hash128(std::string_view bytes);

}  // namespace Platform
