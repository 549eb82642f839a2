#include "tools/drive/frame_drawing.h"

#include "engine/core/view.h"
#include "engine/core/world.h"
#include "engine/draw/scene_drawing.h"
#include "platform/host.h"

namespace Drive {

FrameDrawing::FrameDrawing() {
  const glm::ivec2 size = Engine::PerWorld<Engine::View>().ScreenSize();
  picture = Engine::GetHost().graphics().MakeTarget(size.x, size.y);
  dot = Engine::GetHost().graphics().MakeTarget(1, 1);
  Draw();
}

// Reading back a dot of the picture waits for all of it, without the cost of copying it.
void FrameDrawing::Draw() const {
  constexpr Platform::Vertex kCorners[] = {{.x = -1, .y = -1}, {.x = 4}, {.y = 4}};
  constexpr int kTriangle[] = {0, 1, 2};
  Platform::Graphics& graphics = Engine::GetHost().graphics();
  Engine::DrawScene(picture.get());
  graphics.Begin(dot.get(), {});
  graphics.DrawTriangles(picture.get(), Platform::Blend::kOpaque, kCorners, kTriangle);
  graphics.Read();
}

}  // namespace Drive
