#pragma once

#include "engine/ui/layout_group.h"

namespace Engine {

// Puts children in equal cells, row by row. Each row is aligned by itself, so a centred grid also
// centres its last, shorter row.
class GridLayoutGroup final : public LayoutGroup {
 public:
  void Bind(Fields& fields) override;
  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

  Vec2 cell_size{100};
  Vec2 spacing{0};
  // Set one of these; with neither, there are as many columns as fit.
  int columns = 0;
  int rows = 0;

 private:
  // Columns and rows.
  glm::ivec2 Shape(int item_count) const;
  float LengthOf(int cells, Axis axis) const;
};

}  // namespace Engine
