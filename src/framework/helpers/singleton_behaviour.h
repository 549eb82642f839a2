#pragma once

#include "engine/core/scene_tree.h"
#include "engine/core/type_name.h"
#include "framework/helpers/delay_behaviour.h"

namespace Lumbrix {

// The base of a component of which a world has one: `class Radio : public
// SingletonBehaviour<Radio>`.
template <class T>
class SingletonBehaviour : public DelayBehaviour {
 public:
  // The one in the scene tree, or else a new one on a node named after the type.
  static T& Get() {
    Ref<T>& instance = PerWorld<Slot>().instance;
    if (instance && !instance->node().IsDoomed()) return *instance;
    instance = RootNode().InChildren<T>();
    if (!instance) instance = Node::Create(TypeName(typeid(T)))->Add<T>();
    return *instance;
  }

  // Destroys the instance's node; the next Get makes a new one.
  static void Dispose() {
    if (const Ref<T> instance = std::exchange(PerWorld<Slot>().instance, nullptr)) {
      instance->node().Destroy();
    }
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace Lumbrix
