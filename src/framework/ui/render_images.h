#pragma once

#include "framework/lumbrix.h"

namespace Engine {
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Lumbrix {

// Draws its node's children, at the size of the screen, into a raw image elsewhere.
class UICanvas3D final : public Component {
 public:
  void Bind(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<RawImage> raw_image;
};

// Makes the raw image on its node show, at 1920 x 1080, what a render texture elsewhere sees.
class UIRenderImage final : public Component {
 public:
  void Bind(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<RenderTexture> camera;
};

}  // namespace Lumbrix
