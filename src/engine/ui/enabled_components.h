#pragma once

// Looking through a node's components, leaving out the disabled ones. `T` may be an interface.

#include "engine/core/node.h"

namespace Engine {

template <class T>
T* FirstEnabled(const Node& node) {
  for (const auto& component : node.ComponentList()) {
    if (!component->IsEnabled()) continue;
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T, class Visit>
void ForEachEnabled(const Node& node, Visit visit) {
  // By index: a visit may add components, which are left out.
  for (size_t i = 0, count = node.ComponentList().size(); i < count; ++i) {
    Component& component = *node.ComponentList()[i];
    if (!component.IsEnabled()) continue;
    if (T* match = dynamic_cast<T*>(&component)) visit(*match);
  }
}

}  // namespace Engine
