#include "engine/ui/scroll_rect.h"
#include "framework/scenes/base_scene.h"

namespace Quindle {

// The frame of a high-score list. Nothing fills it.
class HightScoreScene final : public BaseScene {
 private:
  void OnCreated() override {
    const auto players = node().Find<ScrollRect>("normal_canvas/bg/players");
    if (players) rows = players->node().Find("viewport/content");
  }

  Ref<Node> rows;
};

REGISTER_COMPONENT(HightScoreScene);

}  // namespace Quindle
