#pragma once

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/ui/layout.h"

namespace Engine {

// Overrides the room that its node asks of a layout group or a size fitter, or takes the node out
// of its group altogether.
class LayoutElement final : public Component {
 public:
  void Bind(Fields& fields) override;

  LayoutSize Amend(LayoutSize size, Axis axis) const;

  // By axis.
  std::array<std::optional<float>, 2> min, preferred, max, flexible;
  bool ignore_layout = false;

 private:
  void OnEnable() override { Layout::MarkDirty(node()); }
  void OnDisable() override { Layout::MarkDirty(node()); }
};

}  // namespace Engine
