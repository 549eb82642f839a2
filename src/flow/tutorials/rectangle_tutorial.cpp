/*
 * Sets the rounded hole at once for a given place, or shrinks it onto a target with one tween per
 * axis.
 */
#include "flow/tutorials/rectangle_tutorial.h"

#include "engine/engine.h"
#include "engine/ui/layout.h"

namespace Quindle {
namespace {

constexpr float kCloseTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(RectangleTutorial);

void RectangleTutorial::Bind(Fields& fields) {
  BaseTutorial::Bind(fields);
  fields("corner_radius", corner_radius);
}

void RectangleTutorial::StartHightLight(Vec2 position, Vec2 size) {
  Shut();
  hole = {position, size, corner_radius};
}

void RectangleTutorial::CloseIn(const Rect& target, float local_scale) {
  // The hole starts at the shade's full size around the target's centre; for a target of 200 by
  // 100 at a scale of 0.9 it ends at 180 by 90.
  StartHightLight(target.Center(), node().Size());
  ResizeTo(kHorizontal, target.Size().x * local_scale);
  ResizeTo(kVertical, target.Size().y * local_scale).SetEase(Ease::kOutSine);
}

Tween RectangleTutorial::ResizeTo(int axis, float length) {
  return TweenValue(
      *this, [this, axis] { return hole.size[axis]; },
      [this, axis](float value) { hole.size[axis] = value; }, length, kCloseTime);
}

}  // namespace Quindle
