#pragma once

#include <string_view>

#include "framework/lumbrix.h"

namespace Quindle {

class ChapterScene;
struct ChapterConfig;

// Flies what the last level won to its place on the hub: the stars into the chapter's progress, and
// the slot tickets to the slot button. Both shows are steps of the popup queue. They are only for
// show, so the counts are not saved.
class MyFlyEffectHelper {
 public:
  static void SetLevelStar(int number);
  static void SetLevelSlot(int number);
  static void ResetNumber();

  static bool ShowLevelStarEffect(const ChapterConfig& chapter_config);
  static bool ShowSlotEffect(const ChapterConfig& chapter_config);

  // Lands a badge with "x" and the number on the target. False, and no callback, when the target is
  // not in sight.
  static bool ShowOnlineEffect(const Ref<Node>& rect_transform, std::string template_name,
                               int number, Action on_completed);

 private:
  static Routine UpdateLevelStar(Ref<ChapterScene> chapter_scene, ChapterConfig chapter_config,
                                 int level_star, Action complete_call);
  static Routine UpdateLevelSlot(Ref<Node> start_transform, Ref<Node> next_transform,
                                 int level_star, Action complete_call);
};

}  // namespace Quindle
