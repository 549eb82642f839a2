#include "framework/ui/material_button.h"

#include <numbers>

#include "engine/draw/clipping.h"
#include "engine/draw/draw_list.h"

namespace Lumbrix {
namespace {

constexpr int kSides = 48;
constexpr float kAlpha = 0.35f;
constexpr float kStartRadius = 22;  // canvas pixels
// The radius grows by these factors in every step.
constexpr float kGrowthHeld = 1.05f;
constexpr float kGrowthReleased = 1.25f;
constexpr float kStepsPerSecond = 60;

}  // namespace

REGISTER_COMPONENT(MaterialButton);

void MaterialButton::Draw(DrawList& list) {
  if (radius == 0) return;
  std::vector<MeshVertex> disc;
  for (int side = 0; side < kSides; ++side) {
    const float angle = 2 * std::numbers::pi_v<float> * side / kSides;
    disc.push_back({point + radius * Vec2(std::cos(angle), std::sin(angle))});
  }
  const auto [min, max] = node().LocalRect();
  Clipping::Cut(disc, {min, {max.x, min.y}, max, {min.x, max.y}});
  Mesh& mesh = list.Scratch();
  mesh.AddFan(disc);
  list.Add(mesh, node().WorldMatrix(), {.color = kWhite.WithAlpha(kAlpha * (1 - faded))});
}

void MaterialButton::OnPointerDown(const PointerEvent& event) {
  point = node().WorldToLocal(event.position);
  radius = kStartRadius;
  faded = 0;
  is_up = false;
}

void MaterialButton::OnUpdate() {
  if (radius == 0) return;
  const float growth =
      std::pow(is_up ? kGrowthReleased : kGrowthHeld, Time::Delta() * kStepsPerSecond);
  radius = std::min(radius * growth, kStartRadius + glm::length(node().Size()));
  if (is_up) faded += Time::Delta();
  if (faded >= 1) radius = 0;
}

}  // namespace Lumbrix
