#pragma once

#include <optional>
#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/lumbrix.h"

namespace Quindle {

struct ChapterConfig;

// The weekly dice event: a trail of nodes, each a level of its own, with chests along the way. It
// runs on the device alone, and what is unfinished when its window closes is lost.
class DiceHelper {
 public:
  static constexpr int kNodes = 20;

  // --- The schedule ---

  // The popup queue's step: starts this week's event when it is due, and points at its button.
  static bool StartTutorial(const ChapterConfig& chapter_config);
  // Whether the saved event's window is open, or this one.
  static bool TimeRunning();
  static bool TimeRunning(DateTime start, DateTime limit);
  static bool LevelAvailability(const ChapterConfig& chapter_config);
  // Whether there is a node to play.
  static bool Availability() { return TimeRunning() && !LevelCompleted(); }
  // When the saved event ends.
  static DateTime Remain();

  // --- Progress. Nodes count from 1. ---

  // How many nodes are cleared.
  static int GetPlayLevel();
  static void SetPlayLevel(int play_level);
  // Whether the last chest has been reached.
  static bool LevelCompleted();
  static bool IsPlayTutorial();
  static void SetPlayTutorial();

  static std::vector<int> RewardLevels();
  static std::optional<std::vector<BoosterConfig>> GetRewards(int node);
  static bool IsRewardPlayLevel(int node) { return GetRewards(node).has_value(); }

  // --- Levels, in dice_level_flow.cpp ---

  // The prices in the event, and the bundle of its music.
  static ChapterConfig GetChapterConfig();
  // Starts the next node's level. `pay_entry` runs only if that can be played; otherwise a toast
  // says why not.
  static void PlayDiceLevel(const Action& pay_entry = {});

  // --- Reports to the log ---

  static void DebugStartTutorial();
  static void DebugLevelAvailability();

 private:
  // The id of the next node's level; empty when there is none.
  static std::string NextLevelId();
};

}  // namespace Quindle
