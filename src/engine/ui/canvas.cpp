/*
 * Keeps screen canvases covering the view and sets the drawing order for what is below a canvas.
 * Enabled canvases stand in a per-world list, which `FitAll` walks. `Fit` also runs on creation,
 * on enabling and when the parent or mode changes, and does nothing outside screen mode.
 */
#include "engine/ui/canvas.h"

#include "engine/core/view.h"
#include "engine/draw/draw_scope.h"
#include "engine/engine.h"
#include "engine/ui/canvas_scaler.h"

namespace Engine {
namespace {

struct ActiveCanvases {
  std::vector<Ref<Canvas>> list;
};

bool IsCentredAndUpright(const Mat4& matrix, float scale) {
  constexpr float kTolerance = 1e-6f;
  const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kTolerance; };
  return near(matrix[0], {scale, 0}) && near(matrix[1], {0, scale}) && near(matrix[3], {0, 0});
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::FitAll() {
  const auto& canvases = PerWorld<ActiveCanvases>().list;
  // By index: a resize may switch canvases on or off.
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Fit();
}

void Canvas::Bind(Fields& fields) { fields("mode", mode)("order", order); }

void Canvas::Enclose(DrawScope& scope) {
  // A nested canvas of order 2 inside one of order 5 draws at 7; the other modes replace the
  // inherited order.
  scope.order = mode == CanvasMode::kNested ? scope.order + order : order;
  if (mode == CanvasMode::kScreen) scope.clip = nullptr;
}

void Canvas::SetMode(CanvasMode value) {
  mode = value;
  Fit();
}

float Canvas::ScaleFactor() const {
  return node().WorldScale().x * PerWorld<View>().PixelsPerUnit();
}

void Canvas::Fit() {
  if (mode != CanvasMode::kScreen) return;
  const Vec2 view_size = PerWorld<View>().WorldSize();
  const Ref<CanvasScaler> scaler = node().Get<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFor(view_size) : 1 / kPixelsPerUnit;
  node().SetPivot(Vec2(0.5f));
  node().SetSize(view_size / scale);
  if (IsCentredAndUpright(node().WorldMatrix(), scale)) return;

  const Vec3 above = node().Parent()->WorldScale();
  // Dividing by the parent's scale cancels it: 0.01 under a parent of 2 becomes 0.005. An axis the
  // parent scales by 0 takes the plain scale instead of an infinite quotient.
  node().SetLocalScale(glm::mix(scale / above, Vec3(scale), glm::equal(above, Vec3(0))));
  node().SetWorldRotation(Vec3(0));
  node().SetWorldPosition(Vec3(0));
}

void Canvas::OnEnable() {
  PerWorld<ActiveCanvases>().list.emplace_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(PerWorld<ActiveCanvases>().list, this); }

}  // namespace Engine
