#pragma once

#include <string>

#include "solitaire/configs/chapter_config.h"
#include "solitaire/configs/level_config.h"
#include "solitaire/configs/level_return_config.h"

namespace Quindle {

// Everything a level needs to start. A level's start file holds its switches.
struct SolitaireStart {
  // The seven switches of a start file; the flow fills in the rest.
  void Bind(JsonFields& fields);

  int jackpot = 0;  // the jackpot card's prize for each unit of bet; 0 for no such card
  int play_bet = 1;
  int play_level = 0;
  LevelConfig level_config;
  LevelReturnConfig level_return_config;
  ChapterConfig chapter_config;
  std::string tutorial_content;  // the script; empty for none
  bool dice_available = false;   // a level of the dice event, which pays no coins or stars
  bool slots_available = false;  // slot tickets count
  double play_level_start = 0;   // the game time at the start
  int play_number = 0;

  bool forcibly_tutorial_level = false;  // the level counters advance only on a win
  bool step_more_available = false;
  bool wild_available = false;
  bool setting_available = false;
  bool streak_available = false;
  bool undo_available = false;
  bool undo_tutorial = false;  // the undo tip shows even to a player who has seen it
};

}  // namespace Quindle
