#pragma once

#include <functional>

#include "framework/lumbrix.h"

namespace Lumbrix {

class BaseScene;

// A transition: it waits `delay` seconds, animates the scene, and calls `done` (which may be empty)
// once. Where a transition is asked for, `nullptr` means that nothing moves.
using SceneEffect = std::function<void(BaseScene& scene, float delay, Action done)>;

// The stock transitions. They fade the scene's main canvas and move or scale its first child. Those
// that take a scene out of sight deactivate it after `done`, unless it was shown again meanwhile.
class SceneEffects {
 public:
  static void DelayEffect(BaseScene& scene, float delay, Action done);

  static void ColorFadeInEffect(BaseScene& scene, float delay, Action done);
  static void ColorFadeOutEffect(BaseScene& scene, float delay, Action done);

  // The pop of a popup.
  static void ScaleFadeInEffect(BaseScene& scene, float delay, Action done);
  static void ScaleFadeOutEffect(BaseScene& scene, float delay, Action done);

  static void TopFadeInEffect(BaseScene& scene, float delay, Action done);
  static void TopFadeOutEffect(BaseScene& scene, float delay, Action done);
  static void HalfTopFadeInEffect(BaseScene& scene, float delay, Action done);
  static void HalfTopFadeOutEffect(BaseScene& scene, float delay, Action done);  // stays active
  static void DownFadeInEffect(BaseScene& scene, float delay, Action done);
  static void DownFadeOutEffect(BaseScene& scene, float delay, Action done);

  // The scene's own animation, or a plain delay when it has none.
  static void CustomizeOpenEffect(BaseScene& scene, float delay, Action done);
  static void CustomizeCloseEffect(BaseScene& scene, float delay, Action done);
};

}  // namespace Lumbrix
