#pragma once

#include <cstdint>
#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix {

// The texts that rise from where something was earned, linger and fade. Texts that would cover one
// another stack up instead, the newest at the bottom: in a quick run of payouts from one pile, each
// new "+N" lifts the ones above it clear as it rises, so that every figure can be read. Nor does
// one land on a label in sight on a screen, such as a tip's sentence or a banner: it passes above
// it or, where that would leave the view, below.
class FloatingTexts {
 public:
  // Takes over the text, which is laid out already, and destroys it at the end.
  void Float(const Ref<Node>& text, Vec3 position, float move_duration, float fade_duration);

 private:
  struct Entry {
    Ref<Node> text;
    int serial = 0;
    Vec3 start;
    float rise = 0;  // how far its own rise has taken it
    float lift = 0;  // how far newer texts have pushed it, which never shrinks
    Vec2 low;        // its rectangle's corners, from its position
    Vec2 high;
  };

  void Rise(int serial, float rise);
  void Restack();
  const std::vector<Rect>& LabelsInSight();
  static float ClearOf(const std::vector<Rect>& labels, Rect box);

  std::vector<Entry> entries;  // oldest first
  int next_serial = 0;
  // Looked for once a frame, however many texts rise in it.
  std::vector<Rect> labels;
  std::int64_t labels_frame = -1;
};

}  // namespace Lumbrix
