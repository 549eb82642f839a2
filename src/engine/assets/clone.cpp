/*
 * Copies a live subtree in two passes. The first walks the nodes from the top, making copies of
 * nodes and components and recording in `map` which original each came from. The second copies the
 * bound fields, and only then is the finished tree handed to Node::Plant.
 */
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/core/component_registry.h"

namespace Engine {
namespace {

class Cloner {
 public:
  std::unique_ptr<Node> Run(const Node& original) {
    auto copy = std::make_unique<Node>(original.Name());
    CopyNode(original, *copy);
    // Waits until `map` is complete: a field may refer to a node or component that the walk
    // reaches later, and would otherwise keep pointing at the original.
    for (const auto& [from, to] : components) Fields::Of(*to).CopyFrom(Fields::Of(*from), map);
    return copy;
  }

 private:
  void CopyNode(const Node& from, Node& to) {
    map[&from] = &to;
    CopyPlacement(from, to);
    for (const auto& component : from.ComponentList()) CopyComponent(*component, to);
    for (const auto& child : from.ChildList()) CopyNode(*child, *Node::Create(child->Name(), to));
  }

  static void CopyPlacement(const Node& from, Node& to) {
    to.SetActive(from.IsActive());
    to.SetOneSided(from.IsOneSided());
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetLocalPosition(from.LocalPosition());  // for its depth
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
  }

  void CopyComponent(Component& from, Node& to) {
    auto made = ComponentRegistry::Make(typeid(from));
    // A component that the registry cannot make is left out, and handles to it keep pointing at
    // the original.
    if (!made) return;
    Component& copy = to.Attach(std::move(made));
    copy.SetEnabled(from.IsEnabled());
    map[&from] = &copy;
    components.emplace_back(&from, &copy);
  }

  CloneMap map;
  std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

Ref<Node> Clone(const Node& original, const Ref<Node>& parent) {
  return Node::Plant(Cloner().Run(original), parent);
}

}  // namespace Engine
