/*
 * Multiplies a colour into the scope's tint, so nested tints combine: 0.5 within 0.5 gives 0.25.
 */
#include "engine/draw/tint.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/draw/draw_scope.h"

namespace Engine {

REGISTER_COMPONENT(Tint);

void Tint::Bind(Fields& fields) { fields("color", color); }

void Tint::Enclose(DrawScope& scope) { scope.tint = scope.tint * color; }

}  // namespace Engine
