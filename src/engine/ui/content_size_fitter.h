#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout.h"

namespace Engine {

// Sizes its node, around its pivot, to what its text, image or layout group wants.
class ContentSizeFitter final : public Component {
 public:
  void Bind(Fields& fields) override;

  bool Fits(Axis axis) const { return axis == kHorizontal ? width : height; }
  void Fit(Axis axis);

  bool width = false;
  bool height = false;

 private:
  void OnEnable() override { Layout::MarkDirty(node()); }
  void OnResized() override { Layout::MarkDirty(node()); }
};

}  // namespace Engine
