#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "platform/random.h"
#include "tools/drive/casual_player.h"
#include "tools/drive/locked_spells.h"

namespace Drive {

class Driver;

// Seeded random input, to find what no script thought of. Pure chance would never finish a level,
// so the monkey has moods: it plays on like a casual player, tries the controls that it has tried
// least, or hits anything at all, and in each it taps twice, drags and presses the back key.
// Whatever runs frames throws Failure when the game takes no input for 30 s.
class Monkey {
 public:
  explicit Monkey(Driver& driver);

  // One move and the pause after it.
  void Move();
  // Heads for a hub that has nothing more to show, and fails if there is no way there.
  void GoHome();

  // How many moves each screen has had.
  const std::map<std::string, int>& Visits() const { return visits; }
  const LockedSpells& Spells() const { return spells; }

  // Lets it press the back key on the hub, which leads out of the game and so to a new start.
  bool may_quit = false;

 private:
  enum class Mood { kPlaying, kCurious, kWild, kHomesick };

  void ChangeMood();
  void Act();
  void ActOnImpulse();
  void TapTwice();
  void TapWithinOneFrame();
  void PressBack();
  void PressBackCasually();
  void Type();
  void TypeConfirmation();
  void Pause(double seconds);

  Engine::Vec2 Target();
  Engine::Vec2 RareControl();
  Engine::Vec2 AnyCard();
  Engine::Vec2 Anywhere();
  bool Chance(float share) { return random.Value() < share; }

  Driver& driver;
  // Its own source, so that its moves do not change the game's luck.
  Platform::Random random;
  CasualPlayer player;
  Mood mood = Mood::kPlaying;
  int moves_in_mood = 0;
  // Has been on its way home for long.
  bool impatient = false;
  double busy_seconds = 0;
  LockedSpells spells;
  std::map<std::string, int> visits;
  std::map<std::string, int> taps_by_control;
};

}  // namespace Drive
