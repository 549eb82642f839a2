/*
 * Measures and places equal cells, one axis at a time. `Shape` settles the columns and rows for
 * both `Measure` and `Arrange`. `LengthOf` turns a number of cells into the length they take,
 * spacing between them included.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/engine.h"

namespace Engine {
namespace {

int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("cell_size", cell_size)("spacing", spacing)("columns", columns)("rows", rows);
}

LayoutSize GridLayoutGroup::Measure(Axis axis) const {
  const float length = LengthOf(Shape(Items().size())[axis], axis) + padding.Total()[axis];
  return {length, length, 0};
}

void GridLayoutGroup::Arrange(Axis axis) {
  const auto items = Items();
  const int count = items.size();
  const glm::ivec2 shape = Shape(count);
  for (int i = 0; i < count; ++i) {
    const glm::ivec2 cell(i % shape.x, i / shape.x);
    // The cells this row really has: with 7 items in 3 columns, the third row is aligned as 1
    // cell.
    const glm::ivec2 line(std::min(shape.x, count - cell.y * shape.x), shape.y);
    const float lead = Lead(axis, Room(axis) - LengthOf(line[axis], axis));
    Place(*items[i], axis, lead + cell[axis] * (cell_size + spacing)[axis], cell_size[axis]);
  }
}

glm::ivec2 GridLayoutGroup::Shape(int item_count) const {
  constexpr float kRounding = 0.01f;  // a room made for n cells must hold n
  const int fitting =
      (Room(kHorizontal) + spacing.x + kRounding) / std::max(cell_size.x + spacing.x, 1.f);
  // Columns win over rows. Ten items in 3 rows need 4 columns.
  const int wanted = columns > 0 ? columns : rows > 0 ? DivideUp(item_count, rows) : fitting;
  const int across = std::max(wanted, 1);
  // No items give a shape of 0 by 0, which is harmless in `Arrange` because its loop, the only
  // place that divides by it, does not run.
  return {std::min(across, item_count), DivideUp(item_count, across)};
}

float GridLayoutGroup::LengthOf(int cells, Axis axis) const {
  return cells > 0 ? cells * cell_size[axis] + (cells - 1) * spacing[axis] : 0;
}

}  // namespace Engine
