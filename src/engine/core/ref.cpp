/*
 * Builds the null-handle error's message from the name of the pointer type.
 */
#include "engine/core/ref.h"

#include "engine/core/type_name.h"

namespace Engine {

NullRefError::NullRefError(const std::type_info& pointer_type)
    : std::logic_error("followed a null handle: " + TypeName(pointer_type)) {}

}  // namespace Engine
