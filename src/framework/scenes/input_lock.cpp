/*
 * Takes a raycaster key from the enclosing scene on construction and hands it back once, through
 * Release, on which destruction and move assignment also rely.
 */
#include "framework/scenes/input_lock.h"

#include "framework/scenes/base_scene.h"

namespace Lumbrix {

InputLock::InputLock(const Component& inside) : scene(inside.node().InParents<BaseScene>()) {
  if (scene) key = scene->AppendGraphicRaycaster();
}

InputLock::InputLock(InputLock&& other) noexcept
    : scene(std::exchange(other.scene, nullptr)), key(std::move(other.key)) {}

InputLock& InputLock::operator=(InputLock&& other) noexcept {
  Release();
  scene = std::exchange(other.scene, nullptr);
  key = std::move(other.key);
  return *this;
}

void InputLock::Release() {
  // Emptying `scene` before the call makes a second Release do nothing.
  if (const Ref<BaseScene> held = std::exchange(scene, nullptr)) {
    Protect("releasing an input lock", [&] { held->DeleteGraphicRaycaster(key); });
  }
}

}  // namespace Lumbrix
