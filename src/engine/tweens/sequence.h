#pragma once

#include "engine/tweens/tween.h"

namespace Engine {

// Tweens, pauses and callbacks laid out in time. Constructing one starts it; fill it in the same
// frame. Everything in it happens in time order however long a frame is.
class Sequence : public Tween {
 public:
  Sequence();

  // After everything added so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  // At a time from the sequence's start.
  Sequence Insert(float time, const Tween& tween) const;
  Sequence InsertCallback(float time, Action callback) const;
};

}  // namespace Engine
