#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tweens/tween.h"

namespace Engine {

// What stays the same when a node gets another parent.
enum class Keep { kLocal, kWorld };
// Whether a search also looks at inactive nodes.
enum class Search { kActive, kAll };
// Whether a rotation takes the short way round, or turns by the whole difference.
enum class Turn { kShortest, kFull };

// One object of the scene tree. It owns its children and its components, and has a 3D transform
// and a rectangle. The rectangle is empty unless it is given a size, as UI nodes are.
class Node final : public Object {
 public:
  // A new, empty node: the last child of `parent`, or of the tree's root.
  static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

  // Deactivates the node now. It and all below it are freed at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool IsDoomed() const { return doomed; }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // The names from the top of the tree down to this node, joined by slashes.
  std::string Path() const;

  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return active_in_hierarchy; }
  void SetActive(bool value);

  // --- Tree ---

  Ref<Node> Parent() const { return parent; }
  // Becomes the last child. A null parent is the tree's root.
  void SetParent(const Ref<Node>& new_parent, Keep keep = Keep::kLocal);
  bool IsInside(const Node& ancestor) const;  // a node is inside itself

  // Destroyed children leave the list at once.
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const;  // null when out of range
  // A copy, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // The lists themselves, for walks that run no game code and change nothing.
  std::span<const std::unique_ptr<Node>> ChildList() const { return children; }
  std::span<const std::unique_ptr<Component>> ComponentList() const { return components; }

  // --- Lookup. A path is child names, "." or "..", joined by slashes. ---

  // Null, and a recorded miss, when there is no such node or it has no `T`.
  template <class T = Node>
  Ref<T> Find(std::string_view path) {
    Ref<T> found = TryFind<T>(path);
    if (!found) RecordMissingPath(path);
    return found;
  }
  // For what is optional on purpose: records nothing.
  template <class T = Node>
  Ref<T> TryFind(std::string_view path) {
    Node* found = Resolve(path);
    if constexpr (std::same_as<T, Node>) {
      return found;
    } else {
      return found ? found->Get<T>() : nullptr;
    }
  }

  // --- Components. `T` may also be an interface that components implement. ---

  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    Wake(Attach(std::move(component)));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (Ref<T> match = Match<T>(*component)) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // These three start with this node itself; the last two go depth first.
  template <class T>
  Ref<T> InParents() const {
    if (Ref<T> found = Get<T>()) return found;
    return parent ? parent->InParents<T>() : nullptr;
  }
  template <class T>
  Ref<T> InChildren(Search search = Search::kActive) const {
    if (Ref<T> found = Get<T>()) return found;
    for (const auto& child : children) {
      if (search == Search::kActive && !child->active) continue;
      if (Ref<T> found = child->InChildren<T>(search)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> AllInChildren(Search search = Search::kActive) const {
    std::vector<Ref<T>> found;
    Collect(search, found);
    return found;
  }

  // Calls the method on every `T` of this node and all below it, active or not.
  template <class T, class... Params, class... Args>
  void Broadcast(void (T::*method)(Params...), const Args&... args) const {
    for (const Ref<T>& receiver : AllInChildren<T>(Search::kAll)) (*receiver.*method)(args...);
  }

  // --- Transform. Rotations are Euler degrees and read back above -180 and up to 180. ---

  Vec3 LocalPosition() const { return offset + Vec3(AnchorPoint(), 0); }
  void SetLocalPosition(Point position);
  Vec3 LocalRotation() const { return rotation; }
  void SetLocalRotation(Vec3 euler);
  void SetLocalRotation(float z) { SetLocalRotation(Vec3(0, 0, z)); }
  Vec3 LocalScale() const { return scale; }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  void SetWorldPosition(Point position);
  Vec3 WorldRotation() const;
  void SetWorldRotation(Vec3 euler);
  // The product of the scales above; exact unless they are uneven and turned.
  Vec3 WorldScale() const;

  const Mat4& WorldMatrix() const {
    if (matrix_stale) UpdateWorldMatrix();
    return world_matrix;
  }
  Vec3 LocalToWorld(Point point) const;
  // An axis that is scaled to nothing gives 0.
  Vec3 WorldToLocal(Point point) const;

  // Whether the camera sees this node from behind.
  bool FacesAway() const;
  // A one-sided node and all below it are not drawn while it faces away, like a card's face.
  bool IsOneSided() const { return one_sided; }
  void SetOneSided(bool value) { one_sided = value; }

  // --- Rectangle. Anchors are fractions of the parent's rectangle, the pivot of this one. ---

  Vec2 AnchorMin() const { return anchor_min; }
  Vec2 AnchorMax() const { return anchor_max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  // The pivot's place, measured from the anchors.
  Vec2 AnchoredPosition() const { return offset; }
  void SetAnchoredPosition(Vec2 position);
  // How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return size_delta; }
  void SetSizeDelta(Vec2 value);
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);
  Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }

  // --- Tweens, with this node as their target. They work in the parent's space unless they say
  // "World". ---

  Tween MoveTo(Point position, float seconds);
  Tween MoveXTo(float x, float seconds);
  Tween MoveYTo(float y, float seconds);
  Tween MoveBy(Point distance, float seconds);
  Tween MoveWorldTo(Point position, float seconds);
  Tween AnchoredMoveTo(Vec2 position, float seconds);
  Tween AnchoredMoveXTo(float x, float seconds);
  Tween AnchoredMoveYTo(float y, float seconds);
  Tween SizeDeltaTo(Vec2 value, float seconds);
  Tween ScaleTo(Vec3 value, float seconds);
  Tween ScaleTo(float value, float seconds) { return ScaleTo(Vec3(value), seconds); }
  Tween ScaleXTo(float x, float seconds);
  Tween ScaleYTo(float y, float seconds);
  Tween RotateTo(Vec3 euler, float seconds, Turn turn = Turn::kShortest);
  Tween RotateTo(float z, float seconds, Turn turn = Turn::kShortest) {
    return RotateTo(Vec3(0, 0, z), seconds, turn);
  }
  Tween RotateBy(Vec3 euler, float seconds);
  // Arcs of the given height on the way there; linear unless given an ease.
  Tween JumpTo(Point position, float height, int jumps, float seconds);
  Tween JumpWorldTo(Point position, float height, int jumps, float seconds);
  // Straight lines at an even speed. `on_waypoint` hears 1 at the first point given, and so on.
  using WaypointCallback = std::function<void(int)>;
  Tween MoveAlong(std::vector<Vec3> points, float seconds, WaypointCallback on_waypoint = {});
  Tween MoveWorldAlong(std::vector<Vec3> points, float seconds, WaypointCallback on_waypoint = {});

  // --- For loaders, which build a whole subtree before any hook runs. ---

  // A node outside the tree; `Create` gives it children.
  explicit Node(std::string name) : name(std::move(name)) {}
  // Takes the component without running its hooks.
  Component& Attach(std::unique_ptr<Component> component);
  // Puts the subtree under `parent` (or the root), then creates and enables its components.
  static Ref<Node> Plant(std::unique_ptr<Node> subtree, const Ref<Node>& parent);

 private:
  friend class SceneTree;

  template <class T>
  static Ref<T> Match(Component& component) {
    T* match = component.doomed ? nullptr : dynamic_cast<T*>(&component);
    return match ? Ref<T>(match, component.GetLifeline()) : nullptr;
  }
  template <class T>
  void Collect(Search search, std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (Ref<T> match = Match<T>(*component)) found.push_back(std::move(match));
    }
    for (const auto& child : children) {
      if (search == Search::kAll || child->active) child->Collect(search, found);
    }
  }

  Node* Resolve(std::string_view path);
  void RecordMissingPath(std::string_view path) const;
  void AppendChild(std::unique_ptr<Node> child);
  std::unique_ptr<Node> TakeChild(const Node& child);
  static void Wake(Component& component);
  void Notify(void (Component::*hook)());
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);

  Vec2 AnchorPoint() const;
  glm::mat3 WorldOrientation() const;
  void RefreshRect();
  void MarkMoved();
  void UpdateWorldMatrix() const;

  std::string name;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 offset{0}, rotation{0}, scale{1};
  Vec2 anchor_min{0.5f}, anchor_max{0.5f}, pivot{0.5f}, size_delta{0}, size{0};
  mutable Mat4 world_matrix{1};
  mutable bool matrix_stale = true;

  bool active = true;
  bool active_in_hierarchy = false;
  bool one_sided = false;
  bool doomed = false;
};

}  // namespace Engine
