#pragma once

#include <string>
#include <string_view>

#include "framework/lumbrix.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Lumbrix {
class BaseScene;
}

namespace Quindle {

class TutorialOverlay;

// The side of its target that an arrow stands on.
enum class Direction { kUp, kDown, kLeft, kRight };

// The guided steps of every screen: a shade with a hole around one thing, an arrow beside it, and
// the farm guide's words. Each is built on the "tutorial_canvas" of its target's screen, blocks the
// back key while it stands, and goes with that screen, without calling back then. Those with a hole
// also block taps while it closes in.
//
// Positions are canvas pixels from the centre of the screen. An empty message leaves the guide out.
class TutorialHelper {
 public:
  static constexpr std::string_view kCircleMask = "tutorial_circle_mask_ui";
  static constexpr std::string_view kRectangleMask = "tutorial_rectangle_mask_ui";

  // Only the button can be tapped, which ends the step after the button's own listeners have run.
  // With `bangding_background` a tap anywhere else ends it too.
  static Ref<TutorialOverlay> StartButtonTutorial(const Ref<Button>& tutorial_button,
                                                  const std::string& message, Point dialog_position,
                                                  Direction direction, Point arrow_offset,
                                                  Action callback,
                                                  std::string_view mask = kCircleMask,
                                                  bool bangding_background = false);
  // The same for a field; the end of editing ends the step.
  static void StartInputTutorial(const Ref<InputField>& tutorial_button, const std::string& message,
                                 Point dialog_position, Direction direction, Point arrow_offset,
                                 Action callback, std::string_view mask = kRectangleMask,
                                 bool bangding_background = false);

  // Shows a UI node without letting it be tapped; any tap ends the step.
  static void StartHightLight(const Ref<Node>& rect_transform, const std::string& message,
                              Point dialog_position, Direction direction, Point arrow_offset,
                              Action callback, std::string_view mask = kRectangleMask);
  // Shows a point of the world, which moves with `transform`; any tap ends the step.
  static void StartHightLight(const Ref<Node>& transform, const std::string& message,
                              Point tutorial_position, Vec2 tutorial_size, Point dialog_position,
                              std::string_view mask = kCircleMask);
  // A bare shade that ignores taps and leaves the back key alone. The caller destroys it.
  static Ref<Node> StartHightLight(const Ref<Node>& transform, Vec2 position, Vec2 size,
                                   std::string_view mask = kCircleMask);

  // The guide over a black background of that opacity; any tap ends the step.
  static void StartDialog(const Ref<BaseScene>& base_scene, Action callback,
                          const std::string& message, Point dialog_position, float background_fade);

  // Adds a bouncing arrow to an overlay.
  static void StartArrow(const Ref<Node>& target, Direction direction, Point arrow_offset,
                         const Ref<Node>& tutorial_background_ui);
  // Pops up the guide and her speech bubble, which catch no taps, from the template `look`.
  static Ref<Node> CreateDialog(const Ref<Node>& parent, const std::string& message,
                                Point dialog_position,
                                std::string_view look = "tutorial_dialog_ui");

  // Whether a step stands on that screen. Two that each let only their own button through would
  // shut the player out, so a tip that can come at any time asks first.
  static bool IsShowing(const BaseScene& scene);
};

}  // namespace Quindle
