/*
 * Copies the settings of each effect into the paint of a text. Outline and shadow write separate
 * fields, so their order does not matter.
 */
#include "engine/ui/text_effects.h"

#include "engine/engine.h"
#include "engine/text/text_painter.h"

namespace Engine {

REGISTER_COMPONENT(Outline);
REGISTER_COMPONENT(Shadow);

void Outline::Bind(Fields& fields) { fields("width", width)("color", color); }

void Outline::Decorate(TextPaint& paint) const {
  // Plain assignment: of two outlines, the later one wins.
  paint.outline = width;
  paint.outline_color = color;
}

void Shadow::Bind(Fields& fields) { fields("offset", offset)("color", color); }

void Shadow::Decorate(TextPaint& paint) const {
  paint.shadow = offset;
  paint.shadow_color = color;
}

}  // namespace Engine
