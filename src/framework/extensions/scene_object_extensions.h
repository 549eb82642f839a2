#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix::SceneObjectExtensions {

// Places and turns a node within its parent.
inline void RestWorldPosition(Node& node, Point local_position, Vec3 local_euler_angles) {
  node.SetLocalPosition(local_position);
  node.SetLocalRotation(local_euler_angles);
}

inline void RestWorldPosition(Node& node, Point local_position, float angle) {
  RestWorldPosition(node, local_position, Vec3(0, 0, angle));
}

}  // namespace Lumbrix::SceneObjectExtensions
