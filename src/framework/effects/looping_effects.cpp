/*
 * Keeps decorations in motion without end. Most build a tween sequence once, whose last leg hands
 * over to the first without a visible jump; the turning one instead adds a small step each frame.
 */
#include "framework/effects/looping_effects.h"

#include "engine/draw/sprite_renderer.h"

namespace Lumbrix {

REGISTER_COMPONENT(Breathe);
REGISTER_COMPONENT(Breathe2);
REGISTER_COMPONENT(FloatEffect);
REGISTER_COMPONENT(LoopMoveEffect);
REGISTER_COMPONENT(Rotate);

void Breathe::OnCreated() {
  constexpr float kSwing = 0.05f;
  node().SetLocalScale(scale);
  const Sequence breath;
  // At scale 1 the legs go to (0.95, 1.05), (1.05, 0.95) and back to (1, 1), where the loop can
  // begin again.
  for (const float swing : {kSwing, -kSwing, 0.f}) {
    breath.Append(node().ScaleTo(scale * Vec3(1 - swing, 1 + swing, 1), duration));
  }
  breath.SetLoops(kEndless);
}

void Breathe2::OnCreated() {
  node().SetLocalScale(scale);
  Sequence()
      .Append(node().ScaleTo(scale * fudu, duration))
      .Append(node().ScaleTo(scale, duration))
      .SetLoops(kEndless);
}

void FloatEffect::OnStart() {
  // From the anchors, so that it keeps its place when the window changes shape.
  const float rest = node().AnchoredPosition().y;
  Sequence()
      .Append(node().AnchoredMoveYTo(rest + local_position_y, duration))
      .Append(node().AnchoredMoveYTo(rest, duration))
      .SetLoops(kEndless);
}

void LoopMoveEffect::OnCreated() {
  constexpr float kHalfWay = 0.5f;  // seconds
  node().SetLocalPosition(start_position);
  const Sequence glide = Sequence().Append(node().MoveTo(end_position, 2 * kHalfWay));
  for (const Ref<SpriteRenderer>& sprite : node().AllInChildren<SpriteRenderer>()) {
    sprite->color = kWhite.WithAlpha(0);
    // The sprites are clear at both ends of the glide, which hides the jump back to the start.
    glide.Insert(0, sprite->FadeTo(1, kHalfWay)).Insert(kHalfWay, sprite->FadeTo(0, kHalfWay));
  }
  glide.SetLoops(kEndless);
}

void Rotate::OnUpdate() {
  // Scaled by frame time: at 200 degrees a second, a frame of 0.02 seconds turns it 4 degrees.
  node().SetLocalRotation(node().LocalRotation() - Vec3(0, 0, speed * Time::Delta()));
}

}  // namespace Lumbrix
