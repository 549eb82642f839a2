#pragma once

#include "framework/helpers/singleton_behaviour.h"

namespace Engine {
class Image;
}

namespace Lumbrix {

class UICanvas;

// The dimmer that all layers share. While more than one scene is visible it lies just behind the
// topmost, darkens everything below and swallows the presses aimed there.
class BackgroundHelper final : public SingletonBehaviour<BackgroundHelper> {
 public:
  // Looks at the scenes again, and fades to this alpha, or to nothing when it is not needed.
  void UpdateLayer(float gray_color);

 private:
  void OnCreated() override;

  Ref<UICanvas> ui_canvas;
  Ref<Image> background;
};

}  // namespace Lumbrix
