#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Engine
