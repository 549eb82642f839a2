/*
 * Meshes become pixel-space triangles here and gather in one batch until the texture or the blend
 * changes. Add has Place fill `placed`, settles the texture and the blend, and then Submit cuts
 * the triangles to the clip and appends them. `placed` is overwritten by the next mesh, so Submit
 * has to follow Place directly. Batched vertices already carry their tint and clip, so SetScope
 * needs no flush. The last batch waits for Flush, which the owner has to call after its last Add.
 */
#include "engine/draw/draw_list.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/draw/clipping.h"
#include "engine/draw/pixel_filters.h"
#include "engine/draw/texture_cache.h"

namespace Engine {
namespace {

using Platform::Blend;

// An alpha below half a step of a byte comes out of ToByte as 0.
constexpr float kFaintestAlpha = 0.5f / 255;

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp comes first because a bright
// tint can exceed 1, which would not fit the byte.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

// An axis counts as turned when its smaller part exceeds a thousandth of its larger: (100, 0.05)
// is straight, (100, 5) is turned. Mirrored axes and quarter turns stay straight.
bool IsTurned(Vec2 axis) {
  constexpr float kSlightestSlope = 1e-3f;
  const Vec2 lengths = glm::abs(axis);
  return std::min(lengths.x, lengths.y) > kSlightestSlope * std::max(lengths.x, lengths.y);
}

// How the sprite lies on screen, judged by the first triangle that shows an area of it.
TextureCache::Request Measure(std::span<const MeshVertex> vertices, std::span<const int> indices) {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const MeshVertex& a = vertices[indices[i]];
    const MeshVertex& b = vertices[indices[i + 1]];
    const MeshVertex& c = vertices[indices[i + 2]];
    const Vec2 uv_b = b.uv - a.uv;
    const Vec2 uv_c = c.uv - a.uv;
    const float area = Cross(uv_b, uv_c);
    // A triangle without area in the sprite says nothing about its scale, and the divisions below
    // would be by zero.
    if (area == 0) continue;
    const Vec2 to_b = (b.position - a.position) / area;
    const Vec2 to_c = (c.position - a.position) / area;
    // Solves for the screen vectors that a full unit of u and of v would cover. A quad 200 pixels
    // wide that shows only u from 0 to 0.5 gives an `along_u` 400 long, the width of the whole
    // sprite.
    const Vec2 along_u = to_b * uv_c.y - to_c * uv_b.y;
    const Vec2 along_v = to_c * uv_b.x - to_b * uv_c.x;
    return {{glm::length(along_u), glm::length(along_v)}, IsTurned(along_u) || IsTurned(along_v)};
  }
  // With nothing to measure, the largest size is requested.
  return {Vec2(std::numeric_limits<float>::max())};
}

}  // namespace

Platform::Rgba ToRgba(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

DrawList::DrawList(Platform::Graphics& graphics, const Rect& view, Vec2 size)
    : graphics(graphics), size(size) {
  // Pixels count downwards while the world counts upwards, hence the negative y. A view from (-8,
  // -4.5) to (8, 4.5) on 1600 by 900 pixels has a scale of 100, and its top left corner (-8, 4.5)
  // lands on (0, 0). The view must have width and height, as both are divisors.
  const Vec2 scale = size / (view.max - view.min);
  world_to_pixels = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
}

Mesh& DrawList::Scratch() {
  scratch.Clear();
  return scratch;
}

void DrawList::SetScope(const DrawScope& scope) {
  tint = scope.tint;
  clip.reset();
  if (!scope.clip) return;
  clip = *scope.clip;
  // The clip goes to pixels once per scope, so that it can be compared with `placed`.
  for (Vec2& corner : *clip) corner = world_to_pixels(corner);
}

void DrawList::Add(const Mesh& mesh, const Affine& to_world, const Paint& paint) {
  if (!Place(mesh, to_world, paint)) return;
  TextureCache::Found found;
  if (paint.sprite) {
    // Measured before the uvs are squeezed below, which would falsify the scale.
    TextureCache::Request request = Measure(placed, mesh.indices);
    request.gray = paint.gray;
    if (paint.tiled) request.turned = false;
    found = PerWorld<TextureCache>().Find(*paint.sprite, request);
  }
  Blend blend = found.blend;
  for (MeshVertex& vertex : placed) {
    // Squeezes the uvs towards the middle of the texture: with an inset of 0.1, 0 becomes 0.1 and
    // 1 becomes 0.9.
    vertex.uv = glm::mix(found.inset, 1.f - found.inset, vertex.uv);
    Color& color = vertex.color;
    // A single translucent vertex is enough to make an opaque sprite's whole mesh blend.
    if (blend == Blend::kOpaque && color.a < 1) blend = Blend::kAlpha;
    if (blend == Blend::kPremultiplied) color = color * Color{color.a, color.a, color.a, 1};
  }
  Submit(mesh.indices, found.texture, paint.additive ? Blend::kAdditive : blend);
}

void DrawList::Add(const Mesh& mesh, const Affine& to_world, const Paint& paint,
                   const Platform::Texture& texture) {
  // The batch keeps only the texture's address, so the caller must keep the texture alive until
  // the batch is flushed.
  if (!Place(mesh, to_world, paint)) return;
  Submit(mesh.indices, &texture, paint.additive ? Blend::kAdditive : Blend::kAlpha);
}

// Fills `placed`, and tells whether any of it may be seen.
bool DrawList::Place(const Mesh& mesh, const Affine& to_world, const Paint& paint) {
  const Color color = paint.color * tint;
  if (mesh.indices.empty() || color.a < kFaintestAlpha) return false;
  const Affine to_screen = world_to_pixels * to_world;
  // The box starts inside out, so the first vertex sets both corners.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  placed = mesh.vertices;
  for (MeshVertex& vertex : placed) {
    vertex.position = to_screen(vertex.position);
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
    Color& shade = vertex.color = vertex.color * color;
    // Gray is taken after tinting, so a coloured tint alters the brightness but leaves no hue.
    if (paint.gray)
      shade.r = shade.g = shade.b = PixelFilters::Luminance(shade.r, shade.g, shade.b);
  }
  low = glm::max(low, Vec2(0));
  high = glm::min(high, size);
  if (clip) {
    low = glm::max(low, ClipLow());
    high = glm::min(high, ClipHigh());
  }
  // A mesh that only touches the edge, or has no extent, does not show. The box is a coarse test:
  // a mesh beside a slanted clip edge can pass it and still be cut to nothing in Submit.
  const bool shows = low.x < high.x && low.y < high.y;
  if (shows && pieces && drawer) pieces->pieces.push_back({Ref<const Node>(drawer), {low, high}});
  return shows;
}

Vec2 DrawList::ClipLow() const {
  Vec2 low(std::numeric_limits<float>::max());
  for (const Vec2 corner : *clip) low = glm::min(low, corner);
  return low;
}

Vec2 DrawList::ClipHigh() const {
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : *clip) high = glm::max(high, corner);
  return high;
}

void DrawList::Submit(std::span<const int> triangles, const Platform::Texture* texture,
                      Blend blend) {
  // Flush draws with the batch's own texture and blend, so it must run before they are replaced.
  if (texture != batch_texture || blend != batch_blend) Flush();
  batch_texture = texture;
  batch_blend = blend;

  if (!clip || Clipping::Contains(*clip, placed)) {
    // Indices count from the mesh's own first vertex. With four vertices already in the batch,
    // index 0 becomes 4, so `first` is read before Append.
    const int first = static_cast<int>(batch_vertices.size());
    for (const int index : triangles) batch_indices.push_back(first + index);
    Append(placed);
    return;
  }
  std::vector<MeshVertex> piece;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    piece = {placed[triangles[i]], placed[triangles[i + 1]], placed[triangles[i + 2]]};
    Clipping::Cut(piece, *clip);
    const int first = static_cast<int>(batch_vertices.size());
    // What is left of a triangle is convex and splits into a fan: five corners give 0-1-2, 0-2-3
    // and 0-3-4. Fewer than three corners add no indices.
    for (int corner = 2; corner < std::ssize(piece); ++corner) {
      batch_indices.insert(batch_indices.end(), {first, first + corner - 1, first + corner});
    }
    Append(piece);
  }
}

void DrawList::Append(std::span<const MeshVertex> corners) {
  for (const auto& [position, uv, color] : corners) {
    const Vec2 inside = glm::clamp(uv, 0.f, 1.f);  // the device refuses anything else
    // A sprite's v counts up from its bottom, so it is turned over: the bottom row goes out as 1.
    batch_vertices.push_back({position.x, position.y, ToRgba(color), inside.x, 1 - inside.y});
  }
}

void DrawList::Flush() {
  if (!batch_indices.empty()) {
    graphics.DrawTriangles(batch_texture, batch_blend, batch_vertices, batch_indices);
  }
  batch_vertices.clear();
  batch_indices.clear();
}

}  // namespace Engine
