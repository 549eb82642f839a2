#pragma once

#include "engine/core/view.h"
#include "engine/ui/rectangles.h"
#include "support/engine_test.h"
#include "support/zip_bytes.h"

namespace Engine {

// For tests of the UI toolkit: a canvas built from JSON, and a pointer that works in its pixels.
class UiTest : public EngineTest {
 protected:
  using Type = Platform::InputEvent::Type;

  // `children` are the nodes on the canvas, as a template would list them.
  void Build(const std::string& children) {
    const std::string text = R"({"components": {"Canvas": {}, "CanvasScaler": {},
        "GraphicRaycaster": {}}, "children": [)" +
                             children + "]}";
    PerWorld<Assets>().Load(Bundle::FromBytes("test", ZipBytes({{"canvas.prefab", text}})));
    if (canvas) canvas->Destroy();
    canvas = Instantiate("canvas");
    Step();
  }

  template <class T = Node>
  Ref<T> Find(std::string_view path) const {
    return canvas->Find<T>(path);
  }
  // Left, bottom, right and top on the canvas, in whole pixels.
  std::array<long, 4> Edges(std::string_view path) const {
    const auto [min, max] = BoundsIn(*Find(path), *canvas);
    return {std::lround(min.x), std::lround(min.y), std::lround(max.x), std::lround(max.y)};
  }

  // Each of these runs at least one frame.
  void Send(Platform::InputEvent event) {
    host.window().Push(std::move(event));
    Step();
  }
  void Point(Type type, Vec2 point, float wheel = 0) {
    const Vec2 pixel = PerWorld<View>().WorldToScreen(point / kPixelsPerUnit);
    Send({.type = type, .x = pixel.x, .y = pixel.y, .wheel_y = wheel});
  }
  void Tap(Vec2 point) {
    Point(Type::kPointerDown, point);
    Point(Type::kPointerUp, point);
  }
  // Presses and moves, without letting go.
  void Pull(Vec2 from, Vec2 to) {
    constexpr int kFrames = 10;
    Point(Type::kPointerDown, from);
    for (float frame = 1; frame <= kFrames; ++frame) {
      Point(Type::kPointerMove, Mix(from, to, frame / kFrames));
    }
  }

  Ref<Node> canvas;
};

}  // namespace Engine
