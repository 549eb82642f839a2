#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/effects/reward_row.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// Small effects to fire and forget: flying coins, floating texts and bubbles. Each builds its nodes
// from a template and destroys them at its end. Positions are in the world.
class MyEffectHelper {
 public:
  static constexpr float kMoveDuration = 0.5f;
  static constexpr float kFadeDuration = 0.25f;
  // The id of the bump a counter makes when something lands on it; a new bump ends the last.
  static constexpr const char* kPunchId = "===================";
  // How far the bump swells the counter, about its pivot.
  static constexpr float kPunchScale = 1.1f;

  // Coins fly in an arc, the first at once and each next a tenth of a second after it. Each arrival
  // calls back with the coin's index, chimes and bumps the target.
  static void FlyCoins3D(int number, Point start, const Ref<Node>& target,
                         std::function<void(int)> on_arrival = nullptr);
  // The same flight for any one node, from where it is. It is destroyed on arrival.
  static Tween FlyToCounter(Node& flyer, Node& target);

  // --- Floating texts, which rise and then fade ---

  // "+N" beside the booster's icon.
  static void FlyBooster(std::string_view booster, std::int64_t number, Point position,
                         float move_duration = kMoveDuration, float fade_duration = kFadeDuration);
  static void FlyEffect(std::string_view texture, std::string content, Point position,
                        float move_duration = kMoveDuration, float fade_duration = kFadeDuration);
  static void FlyEffect(std::string_view template_name, std::string title, std::string content,
                        Point position, float move_duration = kMoveDuration,
                        float fade_duration = kFadeDuration);

  // --- Bubbles that point at a widget of a scene, and slide or turn over to stay on screen and
  // among the rows of a table that shows the widget. The plain ones reach to the right of it, the
  // flipped ones to the left. `offset` is in canvas pixels. `closed` does not run for a bubble that
  // is destroyed with its scene. ---

  // These close on any press or the back key.
  static void CreateMessage(const Node& widget, std::string message,
                            std::string_view template_name = "message_label_ui", Vec2 offset = {},
                            Action closed = nullptr);
  static void CreateFlipMessage(const Node& widget, std::string message, Vec2 offset = {},
                                Action closed = nullptr);
  // These close on any press or after three seconds.
  static void CreateDefaultMessage(const Node& widget, std::string message,
                                   std::string_view template_name = "message_label_ui",
                                   Vec2 offset = {}, Action closed = nullptr);
  static void CreateDefaultFlipMessage(const Node& widget, std::string message, Vec2 offset = {},
                                       Action closed = nullptr);
  // These list rewards and close on any press. The `booster` of a default one names its picture.
  static void CreateBoosters(const Node& widget, const std::vector<RewardAmount>& boosters,
                             const std::vector<RewardAmount>& default_boosters = {},
                             Vec2 offset = {});
  static void CreateBoosters(const Node& widget, std::string message,
                             const std::vector<RewardAmount>& boosters,
                             const std::vector<RewardAmount>& default_boosters = {},
                             Vec2 offset = {});
};

}  // namespace Lumbrix
