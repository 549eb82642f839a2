#include "engine/ui/selectable.h"

#include "engine/draw/draw_scope.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
namespace {

constexpr float kSinkTime = 0.06f;
constexpr float kRiseTime = 0.22f;
// A large control sinks by a few pixels, a small one by a share of its size.
constexpr float kSinkPixels = 22;
constexpr float kSinkShare = 0.08f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr float kBackdropWidth = 1800;

}  // namespace

void Selectable::Bind(Fields& fields) {
  fields("interactable", interactable)("reacts", reacts)("sound", sound);
}

void Selectable::Enclose(DrawScope& scope) {
  if (depth > 0) scope.tint = scope.tint * Lerp(kWhite, kPressedTint, depth);
}

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(node());
}

void Selectable::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  if (!sound || !sound->empty()) PerWorld<ClickSounds>().on_click.Invoke(sound);
  Activate();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  held = reacts && node().Size().x < kBackdropWidth && IsInteractable();
  if (held) AnimateDepth(1, kSinkTime, Ease::kOutQuad);
}

void Selectable::OnPointerUp(const PointerEvent&) {
  if (!std::exchange(held, false)) return;
  depth = 1;  // so that even the shortest tap shows
  AnimateDepth(0, kRiseTime, Ease::kOutBack);
}

void Selectable::OnDisable() {
  held = false;
  depth_tween.Kill();
  if (depth != 0) SetDepth(0);
}

void Selectable::AnimateDepth(float target, float seconds, Ease ease) {
  depth_tween.Kill();
  depth_tween = TweenValue(
      *this, [this] { return depth; }, [this](float value) { SetDepth(value); }, target, seconds);
  depth_tween.SetEase(ease).SetUnscaled();
}

void Selectable::SetDepth(float value) {
  depth = value;
  // Others animate the scale too, some on one axis only. What they last set is what to return to.
  const Vec3 scale = node().LocalScale();
  rest_scale = glm::mix(scale, rest_scale, glm::equal(scale, shown_scale));
  const float extent = std::max({node().Size().x, node().Size().y, 1.f});
  const float factor = 1 - depth * std::min(kSinkShare, kSinkPixels / extent);
  shown_scale = rest_scale * Vec3(factor, factor, 1);
  node().SetLocalScale(shown_scale);
}

}  // namespace Engine
