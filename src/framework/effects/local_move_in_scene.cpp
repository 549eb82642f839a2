/*
 * Parks its node when created, then follows the enclosing scene's state with a 0.4-second slide;
 * without a scene the node rests at its shown position.
 */
#include "framework/effects/local_move_in_scene.h"

#include "framework/scenes/base_scene.h"

namespace Lumbrix {

REGISTER_COMPONENT(LocalMoveInScene);

void LocalMoveInScene::OnCreated() {
  constexpr float kSlideTime = 0.4f;
  const Ref<BaseScene> scene = node().InParents<BaseScene>();
  node().SetAnchoredPosition(scene ? hide_position : show_position);
  if (!scene) return;
  scene->AddListener(this, [this](const std::string& state, BaseScene&) {
    const bool on_top = state == BaseScene::kOpened || state == BaseScene::kShowed;
    // The last slide may still be running, and two would pull the node opposite ways.
    slide.Kill();
    slide = node().AnchoredMoveTo(on_top ? show_position : hide_position, kSlideTime);
  });
}

}  // namespace Lumbrix
