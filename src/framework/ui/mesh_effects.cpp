#include "framework/ui/mesh_effects.h"

#include <span>

#include "engine/draw/mesh.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIGradient);
REGISTER_COMPONENT(UIFlippable);
REGISTER_COMPONENT(UICurved);

void UIGradient::ModifyMesh(Mesh& mesh) {
  constexpr size_t kCorners = 4;
  const auto height_of = [](const MeshVertex& vertex) { return vertex.position.y; };
  for (size_t first = 0; first + kCorners <= mesh.vertices.size(); first += kCorners) {
    const auto quad = std::span(mesh.vertices).subspan(first, kCorners);
    const auto [lowest, highest] = std::ranges::minmax(quad, {}, height_of);
    const float height = highest.position.y - lowest.position.y;
    if (height == 0) continue;
    for (MeshVertex& vertex : quad) {
      vertex.color = Mix(bottom_color, top_color, (vertex.position.y - lowest.position.y) / height);
    }
  }
}

void UIFlippable::ModifyMesh(Mesh& mesh) {
  const Vec2 center = node().LocalRect().Center();
  const Vec2 mirror(horizontal ? -1 : 1, vertical ? -1 : 1);
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.position = center + (vertex.position - center) * mirror;
  }
}

void UICurved::ModifyMesh(Mesh& mesh) {
  const Rect area = node().LocalRect();
  if (curve_for_text.empty() || area.Size().x == 0) return;
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.position.y += LiftAt((vertex.position.x - area.min.x) / area.Size().x) * area.Size().y;
  }
}

// A cubic between each two points, sloping at each like the line between its neighbours.
float UICurved::LiftAt(float along) const {
  const int last = static_cast<int>(curve_for_text.size()) - 1;
  if (last == 0) return curve_for_text[0];
  const auto slope = [&](int point) {
    const int before = std::max(point - 1, 0), after = std::min(point + 1, last);
    return (curve_for_text[after] - curve_for_text[before]) / (after - before);
  };
  const float place = Clamp01(along) * last;
  const int left = std::min(static_cast<int>(place), last - 1);
  const float t = place - left;
  return Mix(curve_for_text[left], curve_for_text[left + 1], glm::smoothstep(0.f, 1.f, t)) +
         t * (1 - t) * ((1 - t) * slope(left) - t * slope(left + 1));
}

}  // namespace Lumbrix
