#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

namespace Lumbrix {

// A canvas whose drawing order the scene framework sets. It adds a screen canvas to its node unless
// the template has one.
class BackgroundCanvas : public Component {
 public:
  void UpdateLayer(int layer);
  int GetLayer() const;

 protected:
  void OnCreated() override { GetCanvas(); }

 private:
  Canvas& GetCanvas() const;
};

// A scene's canvas, whose pointer input can be switched off.
class UICanvas final : public BackgroundCanvas {
 public:
  void SetGraphicRaycaster(bool enabled);
  bool GetGraphicRaycaster() const;

  // The first child, which is what the scene's transitions move and scale.
  Ref<Node> Root() const { return node().Child(0); }

 private:
  void OnCreated() override;
  GraphicRaycaster& Raycaster() const;
};

}  // namespace Lumbrix
