// Looking at the scene tree.

#include "engine/core/type_name.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

void Show(Driver& driver, Arguments& arguments) {
  TreatAsScreen(Instantiate(arguments.Word()));
  driver.Step();
}
DRIVE_COMMAND(Show, "show", "TEMPLATE: builds a template at the root, as the top screen");

void PrintTree(const Node& node, int depth) {
  if (!node.IsActive()) return;
  std::string components;
  for (const auto& owned : node.ComponentList()) {
    const Component& component = *owned;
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

void ExpectShown(Driver&, Arguments& arguments) { FindNode(arguments.Word()); }
DRIVE_COMMAND(ExpectShown, "expect-shown", "PATH: fails unless that node is active");

void ExpectHidden(Driver&, Arguments& arguments) {
  if (TryFindNode(arguments.Word())) throw Failure("it is active");
}
DRIVE_COMMAND(ExpectHidden, "expect-hidden", "PATH: fails if that node is active");

}  // namespace
}  // namespace Drive
