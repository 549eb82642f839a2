#pragma once

#include <string>

#include "engine/core/scene_tree.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// The root's child of exactly that name, which may hold slashes; made when there is none.
inline Ref<Node> FindOrCreateTopNode(const std::string& name) {
  for (const auto& child : RootNode().ChildList()) {
    if (child->Name() == name) return child.get();
  }
  return Node::Create(name);
}

}  // namespace Lumbrix
