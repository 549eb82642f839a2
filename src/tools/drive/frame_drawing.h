#pragma once

#include <memory>

#include "platform/graphics.h"

namespace Drive {

// Draws the whole scene into a picture the size of the window, as a window would, and waits until
// the graphics device has finished it.
class FrameDrawing {
 public:
  // Its first drawing starts the graphics device.
  FrameDrawing();

  void Draw() const;

 private:
  std::unique_ptr<Platform::Texture> picture, dot;
};

}  // namespace Drive
