#pragma once

#include <array>

#include "engine/ui/layout_group.h"

namespace Engine {

// Puts children one after another. They keep their own sizes, unless the group controls that axis:
// then they get what they ask for, less when room is short, and the flexible ones share what is
// left. Expanding an axis controls it and makes every child flexible.
class LinearLayoutGroup : public LayoutGroup {
 public:
  void Bind(Fields& fields) override;
  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  float spacing = 0;
  // By axis.
  std::array<bool, 2> control{}, expand{};

 protected:
  explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

 private:
  LayoutSize MeasureItem(const Node& item, Axis axis) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
};

// A row, from left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

// A column, from top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

}  // namespace Engine
