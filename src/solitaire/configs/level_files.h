#pragma once

#include <optional>
#include <string>

#include "solitaire/configs/solitaire_start.h"

namespace Quindle {

// What the files of one level hold, with defaults in place of those that are missing.
struct LevelFiles {
  // Reads the level's tutorial twin when it has one and `tutorial_level` allows it. The two sets of
  // files are never mixed.
  static LevelFiles Read(int play_level, bool tutorial_level);

  // The key of the text that says why the level cannot be played; null when it can.
  const char* Obstacle() const;
  // For a level without an obstacle. It has no jackpot, and gives no slot tokens.
  SolitaireStart StartRecord(int play_bet) const;

  int play_level = 0;
  std::optional<LevelConfig> level_config;  // absent when the file is missing or cannot be played
  LevelReturnConfig return_config;
  std::optional<ChapterConfig> chapter_config;  // set by the choice of level, not by the files
  std::string tutorial_content;
  SolitaireStart solitaire_start;  // only its switches
};

}  // namespace Quindle
