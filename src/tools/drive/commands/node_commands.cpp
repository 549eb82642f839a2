// Looking at the scene tree.

#include <limits>

#include "engine/core/type_name.h"
#include "engine/ui/text.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

void Show(Driver& driver, Arguments& arguments) {
  TreatAsScreen(Instantiate(arguments.Word()));
  driver.Step();
}
DRIVE_COMMAND(Show, "show", "TEMPLATE: builds a template at the root, as the top screen");

// The walk is depth first and stops at an inactive node, so what lies below it is left out too.
// Each level adds two spaces: a node at depth 3 is indented by six.
void PrintTree(const Node& node, int depth) {
  if (!node.IsActive()) return;
  std::string components;
  for (const auto& owned : node.ComponentList()) {
    const Component& component = *owned;
    // Applied to a reference, typeid gives the component's dynamic type; applied to the owning
    // pointer it would name the pointer.
    components += " " + TypeName(typeid(component));
  }
  const Vec2 center = CenterOf(node) * kPixelsPerUnit;
  fmt::print("{:{}}{} ({} {}){}\n", "", depth * 2, node.Name(), std::lround(center.x),
             std::lround(center.y), components);
  for (const auto& child : node.ChildList()) PrintTree(*child, depth + 1);
}

void Tree(Driver&, Arguments& arguments) {
  PrintTree(FindNode(arguments.AtEnd() ? "." : arguments.Word()), 0);
}
DRIVE_COMMAND(Tree, "tree", "[PATH]: prints the active nodes, their canvas points and components");

// The node found is dropped: the lookup itself is the check, and its failure is the command's.
void ExpectShown(Driver&, Arguments& arguments) { FindNode(arguments.Word()); }
DRIVE_COMMAND(ExpectShown, "expect-shown", "PATH: fails unless that node is active");

// Judged by whether the lookup yields a node, so a path that matches nothing passes as well.
void ExpectHidden(Driver&, Arguments& arguments) {
  if (TryFindNode(arguments.Word())) throw Failure("it is active");
}
DRIVE_COMMAND(ExpectHidden, "expect-hidden", "PATH: fails if that node is active");

// What a node covers on the screen, in canvas pixels: a label only where its letters are.
Rect Footprint(const Node& node) {
  Rect local = node.LocalRect();
  const Ref<Text> label = node.Get<Text>();
  if (label && !label->GetLayout().characters().empty()) {
    const TextLayout& layout = label->GetLayout();
    // Cell 0 exists because the characters were found not to be empty; the loop widens the box by
    // the other cells.
    local = layout.CellOf(0);
    for (size_t index = 1; index < layout.characters().size(); ++index) {
      const Rect cell = layout.CellOf(index);
      local = {glm::min(local.min, cell.min), glm::max(local.max, cell.max)};
    }
  }
  // Starts inside out, so that the first corner replaces both ends. It takes lowest(), since min()
  // of a float is the smallest positive number.
  Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  // A turned node can have its extremes at any corner, so all four are converted. The result is
  // the upright box around them, larger than the node when that is turned.
  for (const Vec2 corner :
       {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = Vec2(node.LocalToWorld(corner)) * kPixelsPerUnit;
    covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
  }
  return covered;
}

void ExpectApart(Driver&, Arguments& arguments) {
  const std::string first = arguments.Word();
  const Rect one = Footprint(FindNode(first));
  const Rect other = Footprint(FindNode(arguments.Word()));
  // Between 0..100 and 80..200 the overlap is 100 - 80 = 20; a negative result is a gap. Both axes
  // must be positive, so boxes that only touch pass.
  const Vec2 overlap = glm::min(one.max, other.max) - glm::max(one.min, other.min);
  if (overlap.x > 0 && overlap.y > 0) {
    throw Failure(fmt::format("they overlap by {:.0f} by {:.0f} px", overlap.x, overlap.y));
  }
}
DRIVE_COMMAND(ExpectApart, "expect-apart",
              "PATH PATH: fails if the two nodes overlap on the screen, a label only where its "
              "letters are");

void ExpectBeside(Driver&, Arguments& arguments) {
  const Rect left = Footprint(FindNode(arguments.Word()));
  const Rect right = Footprint(FindNode(arguments.Word()));
  const auto most = static_cast<float>(arguments.Number());
  // A left node ending at 300 and a right one beginning at 310 give 10, which passes with PIXELS
  // 10 and fails with 9. An overlap of 10 gives -10 and is allowed just as far. Heights are not
  // compared.
  const float gap = right.min.x - left.max.x;
  if (gap < -most || gap > most) throw Failure(fmt::format("they stand {:.0f} px apart", gap));
}
DRIVE_COMMAND(ExpectBeside, "expect-beside",
              "PATH PATH PIXELS: fails unless the second node begins within that many pixels of "
              "where the first ends, to the right");

}  // namespace
}  // namespace Drive
