#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// Slides its node in while its scene is open and on top, and out of the way at any other time. The
// positions are measured from the node's anchors.
class LocalMoveInScene final : public Component {
 public:
  void Bind(Fields& fields) override {
    fields("hide_position", hide_position)("show_position", show_position);
  }

 private:
  void OnCreated() override;

  Vec2 hide_position{0};
  Vec2 show_position{0};
  Tween slide;
};

}  // namespace Lumbrix
