#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"
#include "engine/ui/align.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Engine {

// A label in its node's rectangle. It is laid out only when it is drawn or asked about, and lets
// the pointer through unless told otherwise. `Outline` and `Shadow` on the same node decorate it.
class Text : public Graphic, public LayoutSource {
 public:
  Text() { raycast_target = false; }

  void Bind(Fields& fields) override;
  void Draw(DrawList& list) override;
  LayoutSize Measure(Axis axis) const override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);

  float FontSize() const { return style.size; }
  void SetFontSize(float size);
  void SetAlign(Align value);
  TextStyle Style() const;
  // Takes all but the alignment.
  void SetStyle(const TextStyle& value);

  // The room the whole text wants at its full size: on unbroken lines, and at the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // Where each character is, in the node's own space.
  const TextLayout& GetLayout() const;

 private:
  void Invalidate();

  std::string text;
  TextStyle style;
  Align align = Align::kCenter;

  mutable std::optional<TextLayout> layout;
  mutable Rect layout_box;
  TextPainter painter;
};

}  // namespace Engine
