/*
 * Turns a list of points into a band of quads, afresh for each draw. JointsOf drops points that
 * coincide and gives each joint a sideways vector, then Draw bridges each pair of neighbours with
 * a textured or a plain stretch. Neighbouring stretches share a joint's centre and side, so the
 * band stays closed at bends.
 */
#include "engine/draw/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/draw/draw_list.h"

namespace Engine {
namespace {

// A cut across the band.
struct Joint {
  Vec2 center;
  Vec2 side{0};  // to the left edge of a band two units wide
  // Measured along the line from the first joint, and places the sprite on the band.
  float distance = 0;
};

// The two centres must lie apart, since a zero vector has no direction. JointsOf sees to that with
// its shortest step.
Vec2 LeftOf(const Joint& from, const Joint& to) {
  const Vec2 along = glm::normalize(to.center - from.center);
  return {-along.y, along.x};
}

std::vector<Joint> JointsOf(std::span<const Vec3> points) {
  constexpr float kShortestStep = 1e-4f;
  constexpr float kLongestMitre = 2;
  std::vector<Joint> joints;
  for (const Vec2 point : points) {
    if (joints.empty()) joints.push_back({point});
    const float step = glm::distance(joints.back().center, point);
    // The step is taken from the last joint kept, so a run of tiny steps still adds a joint once
    // it has moved far enough.
    if (step > kShortestStep) joints.push_back({point, {}, joints.back().distance + step});
  }
  if (joints.size() < 2) return {};
  for (size_t i = 0; i < joints.size(); ++i) {
    // At either end of the line both neighbours are the same stretch, and the mean is simply its
    // normal.
    const size_t in = std::max<size_t>(i, 1);
    const size_t out = std::min(i + 1, joints.size() - 1);
    const Vec2 mean =
        (LeftOf(joints[in - 1], joints[in]) + LeftOf(joints[out - 1], joints[out])) / 2.f;
    // Dividing by the squared length keeps the band's width through a bend: normals (0, 1) and
    // (-1, 0) have the mean (-0.5, 0.5) and give the side (-1, 1). The lower bound of 0.25 caps
    // the side's length at 2, and keeps a full reversal, whose mean is zero, from dividing by
    // zero.
    joints[i].side = mean / std::max(glm::dot(mean, mean), 1 / (kLongestMitre * kLongestMitre));
  }
  return joints;
}

// Cuts the band wherever the sprite starts again, because textures do not wrap.
void AddTextured(Mesh& mesh, const Joint& from, const Joint& to, float width, float tile_length) {
  const float start = from.distance / tile_length;
  const float end = to.distance / tile_length;
  // From 1.5 to 3.2 tiles, this draws 1.5 to 2, 2 to 3 and 3 to 3.2, with u from 0.5 to 1, 0 to 1
  // and 0 to 0.2.
  for (int tile = static_cast<int>(start); tile < end; ++tile) {
    const auto corner = [&](float u, float v) {
      const float t = (u - start) / (end - start);
      const Vec2 across = Mix(from.side, to.side, t) * width * (v - 0.5f);
      return MeshVertex{Mix(from.center, to.center, t) + across, {u - tile, v}};
    };
    const float first = std::max<float>(start, tile);
    const float last = std::min<float>(end, tile + 1);
    mesh.AddFan({{corner(first, 0), corner(first, 1), corner(last, 1), corner(last, 0)}});
  }
}

// A solid core between two fringes that fade out over one screen pixel.
void AddPlain(Mesh& mesh, const Joint& from, const Joint& to, float width, float pixel) {
  // Half of each fringe lies within the width: at width 5 and pixel 1 the rails are at 2 and 3, so
  // alpha passes one half at 2.5. A band thinner than a pixel keeps both fringes round an empty
  // core.
  const float core = std::max(width - pixel, 0.f) / 2;
  const std::array<std::pair<float, float>, 4> rails{
      {{-core - pixel, 0}, {-core, 1}, {core, 1}, {core + pixel, 0}}};
  const auto corner = [&](const Joint& joint, size_t rail) {
    const auto [offset, alpha] = rails[rail];
    return MeshVertex{joint.center + joint.side * offset, {}, kWhite.WithAlpha(alpha)};
  };
  for (size_t i = 1; i < rails.size(); ++i) {
    mesh.AddFan({{corner(from, i - 1), corner(from, i), corner(to, i), corner(to, i - 1)}});
  }
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("points", points)("width", width)("world_space", world_space);
  fields("sprite", sprite)("tiled", tiled);
}

void LineRenderer::SetPoint(size_t index, Point point) {
  // Points skipped over are put at the origin.
  if (index >= points.size()) points.resize(index + 1, Vec3(0));
  points[index] = point;
}

void LineRenderer::Draw(DrawList& list) {
  const Affine to_world = world_space ? Affine() : Affine(node().WorldMatrix());
  const float scale = (list.to_pixels() * to_world).Scale();
  // A scale of zero would make the pixel size below infinite.
  if (width <= 0 || scale <= 0) return;
  const std::vector<Joint> joints = JointsOf(points);
  Mesh& mesh = list.Scratch();
  for (size_t i = 1; i < joints.size(); ++i) {
    if (sprite) {
      // The length of one copy at this width: a sprite of 64 by 16 pixels on a band 0.5 wide is 2
      // long. Untiled, the whole line counts as one copy.
      const float natural_length = width * sprite->size().x / sprite->size().y;
      AddTextured(mesh, joints[i - 1], joints[i], width,
                  tiled ? natural_length : joints.back().distance);
    } else {
      AddPlain(mesh, joints[i - 1], joints[i], width, 1 / scale);
    }
  }
  Paint paint = PaintWith(sprite);
  paint.tiled = tiled;
  list.Add(mesh, to_world, paint);
}

}  // namespace Engine
