/*
 * Draws and measures a label, keeping its laid out text until something changes. Most setters drop
 * that layout through Invalidate, while a changed rectangle is noticed when the layout is next
 * asked for.
 */
#include "engine/ui/text.h"

#include "engine/engine.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/text_effects.h"

namespace Engine {

REGISTER_COMPONENT(Text);

void Text::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("text", text)("size", style.size)("min_size", style.min_size)("align", align);
  fields("wrap", style.wrap)("line_spacing", style.line_spacing)("tags", style.tags);
  fields("ellipsis", style.ellipsis);
}

void Text::Draw(DrawList& list) {
  // Leaving here also spares an invisible label from being laid out.
  if (text.empty() || color.a <= 0) return;
  TextPaint paint{.color = color, .gray = gray};
  ForEachEnabled<TextEffect>(node(), [&](const TextEffect& effect) { effect.Decorate(paint); });
  if (FirstEnabled<MeshEffect>(node())) paint.effect = [this](Mesh& mesh) { ApplyEffects(mesh); };
  painter.Draw(list, GetLayout(), node().WorldMatrix(), paint);
}

LayoutSize Text::Measure(Axis axis) const {
  return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::SetText(std::string value) {
  // Setting the same text again keeps the layout and marks nothing dirty.
  if (text == value) return;
  text = std::move(value);
  Invalidate();
}

void Text::SetFontSize(float size) {
  style.size = size;
  Invalidate();
}

void Text::SetAlign(Align value) {
  align = value;
  Invalidate();
}

TextStyle Text::Style() const {
  TextStyle aligned = style;
  // The label's own alignment replaces whatever SetStyle left in the style.
  aligned.align = FractionOf(align);
  return aligned;
}

void Text::SetStyle(const TextStyle& value) {
  style = value;
  Invalidate();
}

// Rounded up, so that a box of just this size neither wraps nor shrinks the text.
float Text::PreferredWidth() const { return std::ceil(TextLayout::PreferredSize(text, style).x); }

float Text::PreferredHeight() const {
  // Wrapped text is measured at the node's present width, so its height is only right once that
  // width is settled.
  const auto width = style.wrap ? std::optional(node().Size().x) : std::nullopt;
  return std::ceil(TextLayout::PreferredSize(text, style, width).y);
}

const TextLayout& Text::GetLayout() const {
  // Compares the whole rectangle, so a moved pivot rebuilds the layout as a new size does.
  if (!layout || layout_box != node().LocalRect()) {
    layout_box = node().LocalRect();
    layout.emplace(text, Style(), layout_box);
  }
  return *layout;
}

void Text::Invalidate() {
  layout.reset();
  Layout::MarkDirty(node());
}

}  // namespace Engine
