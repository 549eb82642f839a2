#pragma once

#include <optional>

#include "solitaire/solitaire_board.h"

namespace Engine {
class CanvasGroup;
}

namespace Quindle {

// Scrolls a board whose groups of cards lie one screen above the other. Only the lowest group that
// is left can be played. It sits on a badge that counts that group's bottom-layer cards.
class VerticalMovingBoard final : public Component, public ICardLock {
 public:
  static bool IsNeededFor(const CardConfig& card) { return card.board_group > 0; }

  void Bind(Fields& fields) override;
  // From here on it locks cards.
  void StartBoard(SolitaireBoard& board);
  // The cards have been dealt.
  void StartMovingBoard();
  // The card is about to leave the board.
  void EatPoker(const Poker& poker);
  // Counts again, and scrolls to the lowest group if that has changed.
  void MovingBoard();
  // Whether the board has yet to get to where its cards need it.
  bool IsScrolling() const;
  void LevelOver();

  bool Locks(const Poker& poker) const override;
  bool Locks(const BoardLock& lock) const override;

 private:
  std::optional<int> LowestGroup() const;
  int CountBottomPokers() const;
  void FlyMarker(Vec3 start, bool is_last);
  void UpdateVisable();

  Ref<SolitaireBoard> solitaire_board;
  Ref<Text> number_label;
  Ref<CanvasGroup> start_point;  // the badge
  Ref<Node> icon;
  Ref<Node> vertical_moving_board_finish_point;
  int board_group = 0;        // the one in view
  int board_group_limit = 0;  // the last one
  int flying_markers = 0;     // cards that have left but are still counted
};

}  // namespace Quindle
