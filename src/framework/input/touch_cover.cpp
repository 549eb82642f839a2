#include "engine/engine.h"
#include "framework/input/hand_system_helper.h"

namespace Lumbrix {

// For an overlay that is no scene and catches the pointer over the whole window, such as an advert.
// Its buttons keep working while the game underneath holds the touch lock.
class TouchCover final : public Component {
 private:
  void OnEnable() override { HandSystemHelper::Get().AppendCover(); }
  void OnDisable() override { HandSystemHelper::Get().RemoveCover(); }
};

REGISTER_COMPONENT(TouchCover);

}  // namespace Lumbrix
