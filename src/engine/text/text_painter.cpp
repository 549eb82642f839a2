/*
 * Turns a laid-out label into textured quads and adds them to a draw list. Draw compares the
 * label's transform with that of its previous call, picks a glyph size and scale from it, and
 * hands both to DrawLayer for the shadow, the outline and the face in turn. DrawLayer fills the
 * list's scratch mesh through BuildQuads, which takes its glyphs from a cache that exists once per
 * world and is shared by all labels.
 */
#include "engine/text/text_painter.h"

#include "engine/core/world.h"
#include "engine/draw/draw_list.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace Engine {
namespace {

// Font sizes in pixels.
constexpr float kTooSmallToSee = 1;
constexpr float kSmallestBorrowed = 16;
constexpr float kLargest = 256;

float ToQuarter(float pixels) { return std::round(pixels * 4) / 4; }

// The next of the sizes 16, 23, 32, 45, 64 and so on.
float BorrowedSize(float pixels) {
  // Two steps make one doubling, and rounding up means glyphs are shrunk rather than enlarged: 20
  // pixels give 2 * log2(20) = 8.6, so step 9 and 2^4.5 = 22.6, which rounds to 23.
  const float step = std::ceil(2 * std::log2(std::max(pixels, kSmallestBorrowed)));
  return std::round(std::exp2(step / 2));
}

// The layout has y up and the screen y down, so an unrotated label has a y axis of (0, -scale).
// The tolerance grows with the scale, so it means the same angle at every size.
bool IsUpright(const Affine& to_pixels) {
  constexpr float kTolerance = 1e-3f;
  const float scale = to_pixels.Scale();
  return glm::distance(to_pixels.x_axis, Vec2(scale, 0)) < kTolerance * scale &&
         glm::distance(to_pixels.y_axis, Vec2(0, -scale)) < kTolerance * scale;
}

// How one label is rasterised this frame.
struct Raster {
  float size = 0;
  float scale = 0;       // glyph pixels to one unit of the layout
  bool on_grid = false;  // glyph pixels are screen pixels

  Vec2 Snap(Vec2 point) const { return on_grid ? glm::round(point * scale) / scale : point; }
};

// Builds one quad for each character; false when the glyph cache had no room for some.
bool BuildQuads(Mesh& mesh, const TextLayout& layout, const Raster& raster, float outline,
                Color color) {
  GlyphCache& cache = PerWorld<GlyphCache>();
  bool complete = true;
  for (const PlacedCharacter& character : layout.characters()) {
    // Spaces and line feeds are placed characters too but have nothing to draw.
    if (character.code <= ' ') continue;
    const auto* glyph =
        cache.Find({character.code, raster.size, ToQuarter(outline * raster.scale)});
    // Carries on after a miss, so that a failed second attempt still shows the glyphs that were
    // found.
    if (!glyph) {
      complete = false;
      continue;
    }
    const Vec2 pen = raster.Snap(character.pen);
    mesh.AddQuad({pen + glyph->area.min / raster.scale, pen + glyph->area.max / raster.scale},
                 glyph->uv);
    for (MeshVertex& vertex : std::span(mesh.vertices).last(4)) {
      vertex.color = character.color.value_or(color);
    }
  }
  return complete;
}

// Draws the characters once, in their own colours or all in `flat_color`.
void DrawLayer(DrawList& list, const TextLayout& layout, const Raster& raster,
               const Affine& to_world, const TextPaint& paint, std::optional<Color> flat_color) {
  GlyphCache& cache = PerWorld<GlyphCache>();
  // Only the flat layers, shadow and outline, are widened; the face uses the plain glyphs.
  const float outline = flat_color ? paint.outline : 0;
  const Color face{paint.color.r, paint.color.g, paint.color.b, 1};
  Mesh& mesh = list.Scratch();
  if (!BuildQuads(mesh, layout, raster, outline, face)) {
    // Quads already in the list point into the glyph texture, so they must be flushed before the
    // cache is cleared and its space reused. The half-built mesh has such coordinates too and is
    // built again.
    list.Flush();
    cache.Clear();
    mesh.Clear();
    BuildQuads(mesh, layout, raster, outline, face);
  }
  // The effect runs before the flat colour is laid on, so shadow and outline follow its movement
  // but not its colours.
  if (paint.effect) paint.effect(mesh);
  if (flat_color) {
    for (MeshVertex& vertex : mesh.vertices) vertex.color = *flat_color;
  }
  // The face was built with alpha 1; the paint's alpha multiplies the whole layer here, tagged
  // characters included.
  list.Add(mesh, to_world, {.color = {1, 1, 1, paint.color.a}, .gray = paint.gray},
           cache.Texture());
}

}  // namespace

void TextPainter::Draw(DrawList& list, const TextLayout& layout, const Affine& to_world,
                       const TextPaint& paint) {
  const Affine to_pixels = list.to_pixels() * to_world;
  // Stored before the early return, so that a frame with nothing to draw still counts as the
  // previous one. On the first call the label compares with itself and so counts as at rest.
  const Affine before = std::exchange(last_to_pixels, to_pixels).value_or(to_pixels);
  const float scale = to_pixels.Scale();
  const float pixels = layout.font_size() * scale;
  // Written as a negation so that a NaN size is turned away as well.
  if (!(pixels >= kTooSmallToSee) || layout.characters().empty() || paint.color.a <= 0) return;

  constexpr float kSteadyScale = 1e-5f;
  const bool exact = std::abs(scale - before.Scale()) < kSteadyScale * scale && pixels <= kLargest;
  Raster raster;
  raster.size = exact ? ToQuarter(pixels) : std::min(BorrowedSize(pixels), kLargest);
  // A borrowed size needs its own scale: a font size of 36 shown at 18 pixels borrows 23, and 23 /
  // 36 = 0.64 glyph pixels make one unit.
  raster.scale = exact ? scale : raster.size / layout.font_size();
  raster.on_grid = exact && IsUpright(to_pixels);

  Affine placed = to_world;
  // A moving label glides between pixels, and steps onto one when it stops.
  if (raster.on_grid && to_pixels.origin == before.origin) {
    const Vec2 step = glm::round(to_pixels.origin) - to_pixels.origin;
    // The step is in pixels with y down, hence the flipped y and the division by scale: an origin
    // at x = 10.3 moves by -0.3 pixels, turned into layout units.
    placed.origin = to_world(Vec2(step.x, -step.y) / scale);
  }
  if (paint.shadow != Vec2(0)) {
    const Affine shifted{placed.x_axis, placed.y_axis, placed(raster.Snap(paint.shadow))};
    DrawLayer(list, layout, raster, shifted, paint, paint.shadow_color);
  }
  if (paint.outline > 0) DrawLayer(list, layout, raster, placed, paint, paint.outline_color);
  DrawLayer(list, layout, raster, placed, paint, std::nullopt);
}

}  // namespace Engine
