/*
 * Changes the scene tree and runs the component hooks that a change calls for. The edits share one
 * order: AppendChild and TakeChild move ownership, SpreadActive brings active_in_hierarchy up to
 * date, and only then do hooks run, through Refresh and Notify. A hook may change the tree again,
 * so no edit may be half done when it starts.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/misses.h"
#include "engine/core/scene_tree.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

Node& OrRoot(const Ref<Node>& parent) {
  // A parent that has gone is a stale handle, not a wish for the root: following it throws.
  return parent || parent.GetLifeline().IsCut() ? *parent : PerWorld<SceneTree>().Root();
}

}  // namespace

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
  return Plant(std::make_unique<Node>(std::move(name)), parent);
}

Ref<Node> Node::Plant(std::unique_ptr<Node> subtree, const Ref<Node>& parent) {
  Node& planted = *subtree;
  Node& new_parent = OrRoot(parent);
  new_parent.AppendChild(std::move(subtree));
  // The list can be dropped: the loops below refresh every component of the subtree, also on nodes
  // that stay inactive.
  std::vector<Component*> ignored;
  planted.SpreadActive(ignored);
  const auto all = planted.AllInChildren<Component>(Search::kAll);
  // Two passes, so that all of these are created before the first is refreshed. What a hook adds
  // meanwhile is not in this list; Add wakes it itself.
  for (const auto& component : all) component->Create();
  for (const auto& component : all) component->Refresh();
  new_parent.Notify(&Component::OnChildrenChanged);
  return planted;
}

void Node::Destroy() {
  // Without a parent nothing happens, and doomed lets only the first call through.
  if (!parent || std::exchange(doomed, true)) return;
  // It keeps pointing at its parent, so that its last hooks can still look upwards.
  PerWorld<SceneTree>().QueueDestruction(parent->TakeChild(*this));
  // doomed turns the flags off, here and below, while active keeps its value.
  RefreshActive();
  parent->Notify(&Component::OnChildrenChanged);
}

void Node::DestroyAfter(float seconds) {
  After(seconds, Guard([this] { Destroy(); }));
}

void Node::DestroyChildren() {
  for (const Ref<Node>& child : Children()) child->Destroy();
}

std::string Node::Path() const {
  const bool top_level = !parent || parent->name.empty();
  return top_level ? name : parent->Path() + '/' + name;
}

void Node::SetActive(bool value) {
  if (std::exchange(active, value) == value) return;
  RefreshActive();
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetParent(const Ref<Node>& new_parent, Keep keep) {
  Node& target = OrRoot(new_parent);
  if (target.IsInside(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");
  if (doomed) return;
  // Only the order changes here: keep plays no part and OnParentChanged does not run.
  if (&target == parent) return SetAsLastSibling();

  Node& old_parent = *parent;
  // Read before the move, as these values depend on the nodes above.
  const Vec3 old_position = WorldPosition();
  const Vec3 old_scale = WorldScale();
  const glm::mat3 old_orientation = WorldOrientation();
  target.AppendChild(old_parent.TakeChild(*this));
  if (keep == Keep::kWorld) {
    SetWorldPosition(old_position);
    // Equal angles are left alone: a round trip through a matrix may spell them differently.
    if (WorldOrientation() != old_orientation) SetWorldRotation(EulerAngles(old_orientation));
    // World scale 2 under a parent scaled 4 gives local 0.5. Where the parent's scale is 0 no
    // factor would do, so that axis keeps its local scale.
    const Vec3 above = target.WorldScale();
    SetLocalScale(glm::mix(old_scale / above, scale, glm::equal(above, Vec3(0))));
  }
  RefreshActive();
  Notify(&Component::OnParentChanged);
  old_parent.Notify(&Component::OnChildrenChanged);
  target.Notify(&Component::OnChildrenChanged);
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.emplace_back(child.get());
  return copy;
}

int Node::SiblingIndex() const {
  for (int i = 0; parent && i < parent->ChildCount(); ++i) {
    if (parent->children[i].get() == this) return i;
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent || doomed) return;
  std::unique_ptr<Node> self = parent->TakeChild(*this);
  // The node is already out, so of 3 children 2 are left and the index ends up in 0..2.
  // SetAsLastSibling relies on this when it passes 3.
  index = std::clamp(index, 0, parent->ChildCount());
  parent->children.insert(parent->children.begin() + index, std::move(self));
  parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling() {
  if (parent) SetSiblingIndex(parent->ChildCount());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  return *components.emplace_back(std::move(component));
}

Node* Node::Resolve(std::string_view path) {
  if (path.empty()) return this;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (first == ".") return Resolve(rest);
  if (first == "..") return parent ? parent->Resolve(rest) : nullptr;
  for (const auto& child : children) {
    if (child->name != first) continue;
    // A dead end moves on to the next child of that name: with two children "a", "a/b" finds the
    // "b" of the second if the first has none.
    if (Node* found = child->Resolve(rest)) return found;
  }
  return nullptr;
}

void Node::RecordMissingPath(std::string_view path) const {
  RecordMiss("path", fmt::format("{}/{}", name, path));
}

void Node::AppendChild(std::unique_ptr<Node> child) {
  child->parent = this;
  children.emplace_back(std::move(child))->RefreshRect();
}

// The child must be in the list. SiblingIndex gives 0 for one that is not, and the first child
// would be taken in its place; hence the callers turn doomed nodes away.
std::unique_ptr<Node> Node::TakeChild(const Node& child) {
  const auto place = children.begin() + child.SiblingIndex();
  std::unique_ptr<Node> taken = std::move(*place);
  children.erase(place);
  return taken;
}

void Node::Wake(Component& component) {
  component.Create();
  component.Refresh();
}

void Node::Notify(void (Component::*hook)()) {
  // By index: a hook may add components.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.created) Protect("a tree hook", [&] { (component.*hook)(); });
  }
}

void Node::RefreshActive() {
  // All flags first, so that every hook sees the tree as it now is.
  std::vector<Component*> affected;
  SpreadActive(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool now_active = active && !doomed && parent && parent->active_in_hierarchy;
  // An unchanged flag ends the walk, since the flags below depend on it and on their own nodes'
  // state, which has not changed.
  if (std::exchange(active_in_hierarchy, now_active) == now_active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->SpreadActive(affected);
}

}  // namespace Engine
