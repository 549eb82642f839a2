#pragma once

#include <string>

#include "framework/scenes/ui_canvas.h"

namespace Lumbrix {

class BaseScene;

// Extra canvases that lie a little above a scene and go with it.
class MyCanvasHelper {
 public:
  // The scene's child canvas of that name, made when there is none, at the scene's present order
  // plus `layer`. Null for a null scene.
  static Ref<BackgroundCanvas> FindCanvas(const Ref<BaseScene>& scene,
                                          const std::string& plot_canvas, int layer);
  // The one for tutorial masks and bubbles.
  static Ref<BackgroundCanvas> FindTutorialCanvas(const Ref<BaseScene>& scene);
};

}  // namespace Lumbrix
