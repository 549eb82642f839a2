/*
 * Works out a track's value at a given time and puts it into a pose, and blends one pose into
 * another. Several tracks may write to the same pose: offsets and rotations are set, while scale,
 * alpha and color multiply, so the pose has to start out neutral.
 */
#include "engine/clips/track.h"

namespace Engine {

Pose Mix(const Pose& from, const Pose& to, float t) {
  // The sprite and the active state cannot be blended and come from `to` at once.
  Pose pose = to;
  pose.offset = Mix(from.offset, to.offset, t);
  // At t 1 this is exactly `to`; before that, a shrinking share of the wrapped difference is
  // added.
  pose.rotation = to.rotation + WrapAngles(from.rotation - to.rotation) * (1 - t);
  pose.scale = Mix(from.scale, to.scale, t);
  pose.tint = Mix(from.tint, to.tint, t);
  return pose;
}

void Track::Apply(float time, Pose& pose) const {
  // Finds the first key after `time`. Before the first key and after the last, both ends are the
  // same key, whose number holds. There must be at least one key.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const bool has_begun = next != keys.begin();
  const Key& from = has_begun ? *std::prev(next) : *next;
  const Key& to = next == keys.end() ? from : *next;
  // With linear keys of 0 at 0 seconds and 10 at 2, the time 0.5 gives t 0.25 and the number 2.5.
  const float t = &from == &to ? 0 : Evaluate(to.ease, (time - from.time) / (to.time - from.time));
  const float number = Mix(from.number, to.number, t);

  switch (channel) {
    case Channel::kX:
      pose.offset.x = number;
      break;
    case Channel::kY:
      pose.offset.y = number;
      break;
    case Channel::kRotation:
      pose.rotation.z = number;
      break;
    case Channel::kTurn:
      pose.rotation.y = number;
      break;
    case Channel::kScale:
      // Joins with the single axes in whatever order the tracks come: scale 2 with scale_x 0.5
      // gives 1 across and 2 down.
      pose.scale *= number;
      break;
    case Channel::kScaleX:
      pose.scale.x *= number;
      break;
    case Channel::kScaleY:
      pose.scale.y *= number;
      break;
    case Channel::kAlpha:
      pose.tint.a *= Clamp01(number);
      break;
    case Channel::kColor:
      pose.tint = pose.tint * Mix(from.color, to.color, t);
      break;
    case Channel::kSprite:
      // Unlike a number, a sprite does not apply before its first key; the pose keeps none until
      // then.
      if (has_begun) pose.sprite = from.sprite;
      break;
    case Channel::kActive:
      if (has_begun) pose.active = from.number != 0;
      break;
  }
}

}  // namespace Engine
