/*
 * Offers a chainable way to fill a SequenceTimeline. Each call locks the weak handle, passes the
 * part on and returns the same handle, so calls on a sequence that is gone change nothing.
 */
#include "engine/tweens/sequence.h"

#include "engine/core/world.h"
#include "engine/tweens/sequence_timeline.h"
#include "engine/tweens/tween_runner.h"

namespace Engine {
namespace {

// The cast holds because the constructor puts nothing but a SequenceTimeline behind the handle.
std::shared_ptr<SequenceTimeline> Lock(const std::weak_ptr<Timeline>& timeline) {
  return std::static_pointer_cast<SequenceTimeline>(timeline.lock());
}

}  // namespace

Sequence::Sequence() : Tween(PerWorld<TweenRunner>().Add(std::make_shared<SequenceTimeline>())) {}

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto self = Lock(timeline)) self->Append(tween.timeline.lock());
  return *this;
}

// A pause is a leg without a subject or step, which only takes up length.
Sequence Sequence::AppendInterval(float seconds) const { return Append(After(seconds, {})); }

// A callback is a leg of length zero that completes as soon as the sequence reaches it.
Sequence Sequence::AppendCallback(Action callback) const {
  return Append(After(0, std::move(callback)));
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto self = Lock(timeline)) self->Join(tween.timeline.lock());
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (const auto self = Lock(timeline)) self->Insert(time, tween.timeline.lock());
  return *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
  return Insert(time, After(0, std::move(callback)));
}

}  // namespace Engine
