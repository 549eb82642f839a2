#pragma once

#include <functional>

#include "engine/draw/affine.h"

namespace Engine {

class DrawList;
class TextLayout;
struct Mesh;

// Widths and offsets are in the layout's units. The face's alpha fades outline and shadow too.
struct TextPaint {
  Color color{1, 1, 1, 1};
  float outline = 0;
  Color outline_color{0, 0, 0, 1};
  Vec2 shadow{0, 0};  // no shadow at (0, 0)
  Color shadow_color{0, 0, 0, 0.5f};
  bool gray = false;
  // May move and recolour the characters, one quad each. Outline and shadow keep their colours.
  std::function<void(Mesh&)> effect;
};

// Draws one label, and should live as long as it. A label at rest is rasterised at exactly its size
// on screen and set on whole pixels; while its scale changes it borrows from a few fixed sizes.
class TextPainter {
 public:
  void Draw(DrawList& list, const TextLayout& layout, const Affine& to_world,
            const TextPaint& paint);

 private:
  std::optional<Affine> last_to_pixels;
};

}  // namespace Engine
