#pragma once

#include <optional>
#include <string>

#include "solitaire/configs/chapter_config.h"
#include "tools/drive/casual_player.h"

namespace Quindle {
class SolitaireBoard;
}

namespace Drive {

class Driver;

// Plays the hub's chapter to its end without a purchase or a video. It takes whatever is free,
// follows lessons by taps, leaves other levels to the automatic player, and stays out of the side
// games unless a tutorial leads there. When it cannot pay, it goes away until the harvest is ripe.
class CampaignPlayer {
 public:
  struct Habits {
    int bet = 1;            // lowered while it cannot be paid
    bool boosters = false;  // rescues a nearly won level with more cards and then a wild card
  };

  CampaignPlayer(Driver& driver, Habits habits);

  // Returns on the hub, with nothing left to tap away. Fails if one harvest does not pay a level.
  void FinishChapter();
  // What happened, in one line.
  std::string Summary() const;

 private:
  bool IsOnQuietHub();
  bool IsFinished() const;
  void UseHub();
  int AffordableBet() const;
  void WaitForHarvest();
  void PlayLevel(Quindle::SolitaireBoard& board);
  bool Rescue(const Quindle::SolitaireBoard& board);
  void LeaveScreen();
  void TapOrWait(std::optional<Engine::Vec2> point);
  void CountResult();

  Driver& driver;
  Habits habits;
  Quindle::ChapterConfig chapter;
  CasualPlayer casual;
  int rescues_in_level = 0;
  bool has_just_waited = false;

  struct {
    int played = 0, won = 0, stars = 0, boosters = 0, harvests = 0, harvests_waited = 0;
    long long coins_won = 0, fewest_coins = 0;
  } tally;
};

}  // namespace Drive
