#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Lumbrix {

class BaseScene;

// Keeps a scene from taking pointer input and the back key for as long as it exists. As a local of
// a routine it lets go however the routine ends:
//
//   const InputLock lock(*this);
//   co_await Seconds(kFallTime);
class InputLock {
 public:
  // Holds nothing.
  InputLock() = default;
  // Locks the scene that the component is, or lies in. Outside any scene it holds nothing.
  explicit InputLock(const Component& inside);
  InputLock(InputLock&& other) noexcept;
  InputLock& operator=(InputLock&& other) noexcept;
  ~InputLock() { Release(); }

  void Release();

 private:
  Ref<BaseScene> scene;
  std::string key;
};

}  // namespace Lumbrix
