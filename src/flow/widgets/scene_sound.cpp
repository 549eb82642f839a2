#include "framework/audio/my_audio_helper.h"
#include "framework/scenes/base_scene.h"

namespace Quindle {

// Gives the screen on its node a sound for opening and one for closing.
class SceneSound final : public Component {
  void OnCreated() override {
    node().Get<BaseScene>()->AddListener([](const std::string& state, BaseScene&) {
      if (state == BaseScene::kOpening) MyAudioHelper::PlaySound("interface_open");
      if (state == BaseScene::kClosing) MyAudioHelper::PlaySound("interface_close");
    });
  }
};

REGISTER_COMPONENT(SceneSound);

}  // namespace Quindle
