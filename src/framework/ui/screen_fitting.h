#pragma once

#include "framework/helpers/singleton_behaviour.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Stretches its node over the part of the screen that no notch or rounded corner hides. A margin on
// one side is taken off the opposite side too, so that the layout stays centred.
class SafeAreaUI final : public Component {
 public:
  void Refresh();

 private:
  void OnCreated() override { Refresh(); }
};

// Makes the canvas scaler on its node go by the width on a screen narrower than 16:9.
class PadCanvasScaler final : public Component {
 private:
  void OnCreated() override;
};

// Tells when the window's size changes.
class WindowSizeHelper final : public SingletonBehaviour<WindowSizeHelper> {
 public:
  Vec2 ScreenSize() const { return screen_size; }  // in pixels

  Event<> on_changed;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  Vec2 screen_size{0};
};

}  // namespace Lumbrix
