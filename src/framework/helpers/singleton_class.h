#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// The base of a plain object of which a world has one, default-constructed on first use.
template <class T>
class SingletonClass {
 public:
  static T& Get() { return PerWorld<T>(); }
  // The next Get makes a new one.
  static void Dispose() { World::Current().Forget<T>(); }
};

}  // namespace Lumbrix
