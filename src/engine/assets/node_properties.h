#pragma once

#include <string_view>

#include "engine/assets/field_value.h"

namespace Engine {

// Sets one of the plain properties that a template gives a node, such as "position" or "anchor".
// Throws AssetError for an unknown one.
void ReadNodeProperty(std::string_view key, const FieldValue& value, Node& node);

}  // namespace Engine
