#pragma once

#include "engine/core/view.h"
#include "engine/ui/text.h"
#include "framework/scenes/my_scene_manager.h"
#include "support/content_test.h"

namespace Lumbrix {

// For tests of screens: the shipped content, and a player's hands that work in canvas pixels.
class SceneTest : public ContentTest {
 protected:
  using Type = Platform::InputEvent::Type;

  // Long enough for any screen or overlay to start taking input.
  static constexpr double kOpeningTime = 1;

  // Each of these runs at least one frame.
  void Point(Type type, Vec2 point) {
    const Vec2 pixel = PerWorld<View>().WorldToScreen(point / kPixelsPerUnit);
    host.window().Push({.type = type, .x = pixel.x, .y = pixel.y});
    Step();
  }
  void Tap(Vec2 point) {
    Point(Type::kPointerDown, point);
    Point(Type::kPointerUp, point);
  }
  void Tap(const Node& node) { Tap(Vec2(node.WorldPosition()) * kPixelsPerUnit); }
  void Back() {
    host.window().Push({.type = Type::kKeyDown, .key = Platform::Key::kEscape});
    Step();
  }

  static std::string TextOf(const Ref<Node>& node) { return node->InChildren<Text>()->GetText(); }

  // Opens a screen whose canvas holds these nodes, as a template would list them, and gives the
  // canvas.
  Node& OpenCanvas(const std::string& children) {
    UseFiles({{"test_scene.prefab",
               R"({"children": [{"template": "scene_canvas", "children": [)" + children + "]}]}"}});
    const Ref<BaseScene> scene = MySceneManager::GetDefault().Navigation("test_scene");
    RunFor(0.1);
    return *scene->node().Child(0);
  }
};

}  // namespace Lumbrix
