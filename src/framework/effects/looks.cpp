/*
 * Paints a two-colour backdrop under everything else, and sets a renderer's blend flags from words
 * in a shader name.
 */
#include "framework/effects/looks.h"

#include "engine/core/view.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"

namespace Lumbrix {
namespace {

constexpr int kBehindAll = -32768;

}  // namespace

REGISTER_COMPONENT(GradientBackground);
REGISTER_COMPONENT(SpriteRendererShader);
REGISTER_COMPONENT(UIParticleSystemShader);

void GradientBackground::Enclose(DrawScope& scope) { scope.order = kBehindAll; }

void GradientBackground::Draw(DrawList& list) {
  const Vec2 half = PerWorld<View>().WorldSize() / 2.f;
  Mesh& mesh = list.Scratch();
  mesh.AddQuad({-half, half});
  // The quad is centred on zero, so the sign of y tells its top corners from its bottom ones; the
  // blend between them comes from interpolation.
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.color = vertex.position.y > 0 ? top_color : bottom_color;
  }
  list.Add(mesh, Affine(), {});
}

void NamedLook::OnCreated() {
  Renderer& renderer = *node().Get<Renderer>();
  renderer.additive = shader_name.find("Additive") != std::string::npos;
  renderer.gray = shader_name.find("Gray") != std::string::npos;
}

}  // namespace Lumbrix
