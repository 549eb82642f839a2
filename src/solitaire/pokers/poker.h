#pragma once

#include <optional>
#include <vector>

#include "engine/tweens/sequence.h"
#include "framework/helpers/delay_behaviour.h"
#include "solitaire/configs/level_config.h"
#include "solitaire/extras/poker_extra.h"
#include "solitaire/pokers/card_values.h"

namespace Quindle {

class PokerRope;
class SolitaireBoard;

// The base of every kind of card. The board never asks what kind a card is: it calls these virtual
// operations, and a kind overrides the few it needs. A kind that overrides none matches nothing.
//
// A card that leaves play is hidden, never destroyed, so that undo can bring it back. Tag whatever
// moves a card with the card (`SetId(poker)`), so that its next flight can cancel it.
class Poker : public DelayBehaviour {
 public:
  // Hangs the back and the face under the pivot that turns the card over.
  void PokerStart(SolitaireBoard& board, Ref<Node> back_side, Ref<Node> face, CardConfig config);

  // --- What happens to the card ---

  // The deal has created every card and attachment.
  virtual void Initialized() {}
  // It was uncovered while face down. The board waits for this before it turns the card over.
  virtual Routine StartDeskVisable();
  // Whether that is part of the game, and so must not be skipped by dealing the card face up.
  virtual bool ActsWhenUncovered() const { return false; }
  // It was tapped. True when it acted by itself and is not to be played.
  virtual bool Attack() { return false; }
  // The player drew or played it, and it starts for the foundation pile.
  virtual void StartHandVisable() {}
  // It was played and has landed, which sets its ropes off.
  void PokerEated();
  // Undo has brought it back.
  virtual void Undo() {}

  // --- Matching ---

  virtual bool Wilding() const { return false; }           // whether it matches a wild card
  virtual CardValues EatingNumbers() const { return {}; }  // the ranks it takes
  virtual CardValues EatingSuits() const { return {}; }
  virtual CardValues PokerNumber() const { return {}; }  // the ranks it shows
  virtual CardValues PokerSuit() const { return {}; }
  virtual CardValues PokerColor() const { return {}; }
  // Whether everything on it lets it be tapped.
  bool Eatable() const;
  bool IsHeldByRope() const;

  // --- Attachments. A move works on a snapshot, so that what it creates does not react to it. ---

  void StartExtra();    // creates those of the card's record
  void UpdateExtras();  // takes the snapshot
  // Takes it off the card but not out of the snapshot; false when it was not on the card.
  bool DestroyExtra(const PokerExtra& extra);
  template <class T>
  bool HasExtra() const {
    return std::ranges::any_of(poker_extras,
                               [](const auto& extra) { return !!extra.template As<T>(); });
  }
  // Whether the snapshot holds anything that could react to a move.
  bool HasSnapshot() const { return !_poker_extras.empty(); }
  Routine NextPoker();  // a card was drawn
  Routine EatPoker();   // a card was played
  void UpdatePoker();   // cards were swept off the board
  // What it pays when played, for each unit of bet.
  int ExtraCoins() const;

  // --- Looks ---

  virtual float HandScale() const { return 1; }  // its scale on the piles
  Vec3 FrontRotation() const { return {0, 180, 0}; }
  virtual Vec3 BackgroundRotation() const { return {0, 0, 0}; }
  // Turns the pivot, in place of any turn that is under way.
  Tween TurnOver(Vec3 rotation, float seconds, Turn turn = Turn::kShortest);
  // Cancels the tweens tagged with the card and starts a sequence that is.
  Sequence NewFlight();
  // Dims the face and the back, or brings them up again.
  void FadeSides(float front_alpha, float background_alpha, float seconds);
  // Puts it out of sight, undimmed for when undo brings it back.
  void Hide();
  void UpdateZIndex(int order);
  void UpdateNumber() { UpdateNumber(card_config.number); }
  void UpdateNumber(int number);

  void StartCollider(Vec2 half_size) { half_extents = half_size; }

  Ref<SolitaireBoard> solitaire_board;
  Ref<Node> transform_poker;     // the pivot that shows the back or the face
  Ref<Node> transform_rotation;  // between the card and that pivot
  Ref<Node> background;
  Ref<Node> front;
  CardConfig card_config;
  std::optional<int> level_index;  // its place among the level file's cards
  int sorting_order = 0;           // the order it is drawn at now
  Vec2 half_extents{0};
  bool IsDownPoker = false;  // no board card lay under it at the deal
  std::vector<Ref<PokerExtra>> poker_extras;
  std::vector<Ref<PokerRope>> poker_ropes;

 protected:
  // Asks the attachments in turn until one acts.
  bool AttackByExtras();

 private:
  friend class SolitaireBoard;

  bool Carries(const Ref<PokerExtra>& extra) const;
  Routine TellExtras(Routine (PokerExtra::*reaction)());

  std::vector<Ref<PokerExtra>> _poker_extras;  // the snapshot
  Vec2 side_alphas{1};                         // where the face and the back were last faded to

  // Kept by the board. Level positions never change, so overlaps are worked out once.
  bool on_desk = false;
  std::vector<Ref<Poker>> overlapping;
};

template <class Kind>
std::vector<Ref<Kind>> AllOfKind(const std::vector<Ref<Poker>>& pokers) {
  std::vector<Ref<Kind>> found;
  for (const Ref<Poker>& poker : pokers) {
    if (Ref<Kind> match = poker.As<Kind>()) found.push_back(std::move(match));
  }
  return found;
}

// Null when there is none.
template <class Kind>
Ref<Kind> FirstOfKind(const std::vector<Ref<Poker>>& pokers) {
  const std::vector<Ref<Kind>> found = AllOfKind<Kind>(pokers);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Quindle
