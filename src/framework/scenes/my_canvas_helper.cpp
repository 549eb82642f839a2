/*
 * Looks up a canvas by node name under the scene and instantiates the template on a miss, naming
 * it so that the next call finds it.
 */
#include "framework/scenes/my_canvas_helper.h"

#include "framework/scenes/base_scene.h"

namespace Lumbrix {

Ref<BackgroundCanvas> MyCanvasHelper::FindCanvas(const Ref<BaseScene>& scene,
                                                 const std::string& plot_canvas, int layer) {
  if (!scene) return nullptr;
  Ref<BackgroundCanvas> canvas = scene->node().TryFind<BackgroundCanvas>(plot_canvas);
  if (!canvas) {
    canvas = Instantiate("plot_canvas", scene->node())->Get<BackgroundCanvas>();
    canvas->node().SetName(plot_canvas);
  }
  // Done for a found canvas too, because the scene's own order may have changed since.
  canvas->UpdateLayer(scene->GetLayer() + layer);
  return canvas;
}

Ref<BackgroundCanvas> MyCanvasHelper::FindTutorialCanvas(const Ref<BaseScene>& scene) {
  constexpr int kTutorialLayer = 5;
  return FindCanvas(scene, "tutorial_canvas", kTutorialLayer);
}

}  // namespace Lumbrix
