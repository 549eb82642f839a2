#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"

// Lookups, UI rectangles and the game's stock motions. Every motion returns its tween, for the
// caller to await, add callbacks to, or kill.
namespace Lumbrix::TransformExtension {

// --- Children and lookup ---

inline std::vector<Ref<Node>> GetChilds(const Node& node) { return node.Children(); }
// Depth first, each child after its own descendants.
std::vector<Ref<Node>> GetAllChilds(const Node& node);
inline void DestroyChild(Node& node) { node.DestroyChildren(); }
inline Ref<Node> FindChild(const Node& node, int dex) { return node.Child(dex); }

// Null when the node, the path or the component is missing.
template <class T>
Ref<T> FindType(const Ref<Node>& node, std::string_view path) {
  return node ? node->Find<T>(path) : nullptr;
}
template <class T>
Ref<T> FindType(const Ref<Node>& node) {
  return node ? node->Get<T>() : nullptr;
}
// Calls back with the `T&` when there is one. True whenever the path exists.
template <class T, std::invocable<T&> Callback>
bool FindType(const Ref<Node>& node, std::string_view path, Callback callback) {
  if (const Ref<T> found = FindType<T>(node, path)) {
    callback(*found);
    return true;
  }
  return node && node->TryFind(path);
}
template <class T, std::invocable<T&> Callback>
bool FindType(const Ref<Node>& node, Callback callback) {
  const Ref<T> found = FindType<T>(node);
  if (!found) return false;
  callback(*found);
  return true;
}

// Draws everything on and below the node in gray, or in its colours again. Null is ignored.
void SetGrayTransform(const Ref<Node>& node, bool gray);

// --- UI rectangles ---

// Sets a bar's width between `min` and `max`; at no progress it has none.
void FillAmount(Node& bar, float min, float max, float progress);
Tween DOFillAmount(Node& bar, float min, float max, float progress, float duration);
// Moves the pivot without moving the rectangle. Null is ignored.
void SetPivot(const Ref<Node>& rectangle, Vec2 pivot);
// The middle of the rectangle.
Vec3 GetWidgetWorldPoint(const Node& target);
inline Vec3 GetWorldPointInWidget(const Node& target, Point world_point) {
  return target.WorldToLocal(world_point);
}

// Where the scroll view around the item has to be for the item to show in its middle.
Vec2 CenterToSelectedNormalizedPosition(const Node& item);
// Scrolls there, at once when the duration is 0; the short form on the axes that the view scrolls.
Tween CenterToSelected(const Node& item, bool horizontal, bool vertical, float duration);
Tween CenterToSelected(const Node& item, float duration);

// --- Motions ---

// A quick squash and stretch that ends at scale 1. Its id is the node.
Sequence DOBreathe(Node& node);
Sequence DOBreatheY(Node& node);

// Jumps to the start scale, then goes through the middle one to the end one.
Sequence DOScale(Node& node, Vec3 start_scale, Vec3 middle_scale, float middle_duration,
                 Vec3 end_scale, float end_duration);
Sequence DOScale(Node& node, float start_scale, float middle_scale, float middle_duration,
                 float end_scale, float end_duration);

// The usual entrance: grows from nothing to a little too large, and settles at scale 1.
inline constexpr float kPopInOvershoot = 1.1f;
Sequence PopIn(Node& node);

Sequence DOLocalMove(Node& node, Point middle_position, float middle_duration, Point end_position,
                     float end_duration);
Sequence DOLocalMove(Node& node, Point middle_position_1, float middle_duration,
                     Point middle_position_2, float middle_duration2, Point end_position,
                     float end_duration);

// Hears each point of a curve just before the node moves there.
using PointCallback = std::function<void(Vec3)>;

// Along the Bézier curve of these control points, easing in and out: in the parent's space, and in
// the world's.
Tween DOLocalBeizer(Node& node, float duration, std::vector<Vec3> vectors,
                    PointCallback on_point = nullptr);
Tween DOBeizer(Node& node, float duration, std::vector<Vec3> vectors,
               PointCallback on_point = nullptr);

// Along an arc that keeps the depth of its start. In the world it bends towards the origin, and
// without a duration it takes longer the further it goes.
Tween DOLocalBeizer(Node& node, float duration, Vec3 end_value);
Tween DOLocalBeizer(Node& node, float duration, Vec3 start_value, Vec3 end_value);
Tween DOBeizer(Node& node, float duration, Vec3 end_value);
Tween DOBeizer(Node& node, float duration, Vec3 start_value, Vec3 end_value);
Tween DOBeizer(Node& node, Vec3 end_value);
Tween DOBeizer(Node& node, Vec3 start_value, Vec3 end_value);

// Turns to face an arc, then flies it facing along it. `euler_angles` is added to the heading, for
// a picture that does not look to the right.
Sequence DOBeizerButterfly(Node& node, Vec3 end_value, Vec3 euler_angles);

// Swings `count` times by `strength` degrees, to alternate sides.
Tween DOShakeRotateZ(Node& node, float strength, int count, float duration);
// By the whole difference, not the short way round.
Tween DORotateZ(Node& node, float end_value, float duration);

}  // namespace Lumbrix::TransformExtension
