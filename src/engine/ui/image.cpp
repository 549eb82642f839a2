/*
 * Builds a mesh for a sprite or a plain rectangle, runs the mesh effects over it and adds it to
 * the draw list. `BuildMesh` chooses between a sector, tiles, a sliced border and a quad, after
 * `Area` has settled the rectangle to fill. `SetSprite` marks the layout dirty, because `Measure`
 * reports the sprite's size.
 */
#include "engine/ui/image.h"

#include <numbers>

#include "engine/draw/draw_list.h"
#include "engine/engine.h"

namespace Engine {
namespace {

Vec2 PointIn(const Rect& area, Vec2 fraction) { return area.min + area.Size() * fraction; }

Rect PartOf(const Rect& area, const Rect& fractions) {
  return {PointIn(area, fractions.min), PointIn(area, fractions.max)};
}

Rect FilledFractions(Fill fill, float amount) {
  if (fill == Fill::kRight) return {{1 - amount, 0}, {1, 1}};
  if (fill == Fill::kBottom) return {{0, 0}, {1, amount}};
  if (fill == Fill::kTop) return {{0, 1 - amount}, {1, 1}};
  // Other fills grow from the left. Full clockwise and anticlockwise fills also end here, where an
  // amount of 1 covers the whole area.
  return {{0, 0}, {amount, 1}};
}

void AddSector(Mesh& mesh, const Rect& area, float turns, float direction) {
  constexpr float kEighth = 0.125f;  // steps that land on every corner of the rectangle
  const auto vertex_at = [&](Vec2 uv) { return MeshVertex{PointIn(area, uv), uv}; };
  const auto edge_at = [&](float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(std::sin(angle) * direction, std::cos(angle));
    // Dividing by the longer component pushes the ray out to the border: an eighth of a turn,
    // about (0.71, 0.71), becomes (1, 1) and so the top right corner.
    return vertex_at(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  // A fill of 0.3 gives three triangles, which end at 0.125, 0.25 and 0.3 turns from the top.
  for (float turn = 0; turn < turns; turn += kEighth) {
    mesh.AddFan(
        std::array{vertex_at(Vec2(0.5f)), edge_at(turn), edge_at(std::min(turn + kEighth, turns))});
  }
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("sprite", sprite)("preserve_aspect", preserve_aspect)("tiled", tiled);
  fields("sprite_scale", sprite_scale)("fill", fill)("fill_amount", fill_amount);
}

void Image::Draw(DrawList& list) {
  if (color.a <= 0) return;
  Mesh& mesh = list.Scratch();
  BuildMesh(mesh);
  ApplyEffects(mesh);
  list.Add(mesh, node().WorldMatrix(), PaintWith(sprite));
}

LayoutSize Image::Measure(Axis axis) const {
  return {.preferred = sprite ? sprite->size()[axis] : 0};
}

void Image::SetSprite(SpriteRef value) {
  sprite = std::move(value);
  Layout::MarkDirty(node());
}

void Image::SetNativeSize() {
  if (sprite) node().SetSize(sprite->size());
}

Tween Image::FillTo(float amount, float seconds) {
  return TweenValue(
      *this, [this] { return fill_amount; }, [this](float value) { fill_amount = value; }, amount,
      seconds);
}

void Image::BuildMesh(Mesh& mesh) const {
  if (fill_amount <= 0 || node().Size().x <= 0 || node().Size().y <= 0) return;
  const Rect area = Area();
  // A partial sector ignores tiling and borders; a full one goes on below, where both apply.
  if (fill_amount < 1 && (fill == Fill::kClockwise || fill == Fill::kAnticlockwise)) {
    return AddSector(mesh, area, fill_amount, fill == Fill::kClockwise ? 1 : -1);
  }
  const Rect fractions = FilledFractions(fill, Clamp01(fill_amount));
  const Rect filled = PartOf(area, fractions);
  if (sprite && tiled) {
    mesh.AddTiled(filled, sprite->size() * sprite_scale);
  } else if (sprite && sprite->HasBorder()) {
    mesh.AddSliced(filled, *sprite, BorderScale(area));
  } else {
    mesh.AddQuad(filled, fractions);
  }
}

void Image::OnCreated() {
  // Only a node without a size of its own takes the sprite's; a size delta or separate anchors are
  // left alone.
  if (node().SizeDelta() == Vec2(0) && node().AnchorMin() == node().AnchorMax()) SetNativeSize();
}

Rect Image::Area() const {
  if (!sprite || !preserve_aspect) return node().LocalRect();
  const Vec2 room = node().Size() / sprite->size();
  // The smaller ratio keeps the whole sprite in sight: 200 by 100 in a node of 300 by 300 has
  // ratios 1.5 and 3, and becomes 300 by 150.
  const Vec2 size = sprite->size() * std::min(room.x, room.y);
  return {-node().Pivot() * size, (1.f - node().Pivot()) * size};
}

float Image::BorderScale(const Rect& area) const {
  const Sprite::Border& border = sprite->border();
  const Vec2 stretch = area.Size() / sprite->size();
  // With borders only at the left and right, they grow with the height to keep their proportions:
  // a sprite 50 high in an area 100 high doubles them.
  if (border.top + border.bottom == 0) return stretch.y * sprite_scale;
  if (border.left + border.right == 0) return stretch.x * sprite_scale;
  return sprite_scale;
}

}  // namespace Engine
