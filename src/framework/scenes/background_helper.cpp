/*
 * Moves one shared shade beneath the highest visible scene that wants dimming, and fades it.
 * UpdateLayer works from the scene manager's lists each time, so it has to be called again after
 * scenes change.
 */
#include "framework/scenes/background_helper.h"

#include "engine/ui/image.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/scenes/ui_canvas.h"

namespace Lumbrix {
namespace {

// Behind the top scene's background canvas too.
constexpr int kDepthBehindTop = 40;
constexpr float kFadeTime = 1;

}  // namespace

void BackgroundHelper::UpdateLayer(float gray_color) {
  ui_canvas->SetGraphicRaycaster(MySceneManager::AllSceneCount() > 1);

  auto visible = MySceneManager::AllVisibleScenes();
  std::erase_if(visible, [](const Ref<BaseScene>& scene) { return !scene->dims_below; });
  const bool needed = visible.size() > 1;
  // When no shade is needed the layer stays as it was, so the shade fades out in place.
  if (needed) {
    int highest = 0;
    for (const Ref<BaseScene>& scene : visible) highest = std::max(highest, scene->GetLayer());
    // A top scene at layer 200 has its background canvas at 170, so the shade goes to 160, behind
    // both.
    ui_canvas->UpdateLayer(highest - kDepthBehindTop);
  }
  KillTweens(background);
  background->FadeTo(needed ? gray_color : 0, kFadeTime).SetUnscaled();
}

void BackgroundHelper::OnCreated() {
  ui_canvas = node().Add<UICanvas>();
  ui_canvas->SetGraphicRaycaster(false);
  const Ref<Node> shade = Node::Create("Background", node());
  shade->SetAnchors(Vec2(0), Vec2(1));
  background = shade->Add<Image>();
  background->color = kClear;
}

}  // namespace Lumbrix
