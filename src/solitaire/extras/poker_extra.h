#pragma once

#include <string>

#include "framework/helpers/delay_behaviour.h"

namespace Quindle {

class Poker;
class SolitaireBoard;

// The base of the attachments: small objects that sit on a board card and give it a rule of their
// own. The board never talks to one directly; the card passes each event on.
//
// An attachment leaves its card through `Poker::DestroyExtra` and is hidden, never destroyed, so
// that undo can bring it back.
class PokerExtra : public DelayBehaviour {
 public:
  void StartExtra(Poker& card);
  // Takes the values of the level's record, before the attachment hangs on its card.
  virtual void StartIndex(std::string tag, int count, int total);
  // Sets the count and its display. Undo calls it too.
  virtual Routine UpdateIndex(int count);

  // Whether its card may be tapped.
  virtual bool Eatable() const { return false; }
  // Its card was tapped. True when it acted, and the card is not to be played.
  virtual bool Attack() { return false; }
  // Its card is about to be played or swept away.
  virtual void Eating() {}
  // What it pays with its card, for each unit of bet.
  virtual int ExtraCoins() const { return 0; }

  virtual Routine StartDeskVisable();  // its card was uncovered
  virtual Routine NextPoker();         // a card was drawn
  virtual Routine EatPoker();          // a card was played
  virtual void UpdatePoker() {}        // other cards were swept away
  virtual void Undo() {}               // undo has put it back on its card

  void UpdateZIndex(int sorting_order);
  SolitaireBoard& solitaire_board() const;

  int number_step = 0;        // a countdown, the pieces left or a value
  int number_step_total = 0;  // what a countdown starts again from
  std::string identifier;
  std::string type;  // its key in extras.csv
  Ref<Poker> poker;

 protected:
  // Whether the foundation pile takes its card now.
  bool CardMatches() const;
  // Takes it off its card and records that for undo; false when it was not on it.
  bool LeaveCard();
};

}  // namespace Quindle
