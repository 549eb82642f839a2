#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// A speech or reward bubble. Its node is the body, with the pivot outside it at the tip of the
// tail; the template's pivot says how far along the body the tail prefers to be.
class Bubble final : public Component {
 public:
  void Bind(Fields& fields) override { fields("tail", tail); }

  // Points the tail at the widget, moved by `offset`. The body slides sideways, or hangs below the
  // widget, as far as that is needed to keep it on screen at the scale it will rest at, and inside
  // the clipped view (a table, a scrolling list) through which the widget is seen.
  void PointAt(const Node& widget, Vec2 offset, float rest_scale);
  Tween PopIn(float overshoot_scale, float rest_scale);

  void CloseOnPress();
  void CloseOnBackKey();
  // Only the first call counts.
  void Close();

  // The scale it passes through as it closes.
  float closing_scale = 1;
  Action on_closed;

 private:
  Ref<Node> tail;
  bool closing = false;
};

}  // namespace Lumbrix
