/*
 * Reads padding as a four-part vector, in the order left, top, right, bottom.
 */
#include "engine/ui/padding.h"

#include "engine/assets/fields.h"

namespace Engine {

void ReadField(const FieldValue& value, Padding& out) {
  glm::vec4 edges;
  ReadField(value, edges);
  out = {edges[0], edges[1], edges[2], edges[3]};
}

}  // namespace Engine
