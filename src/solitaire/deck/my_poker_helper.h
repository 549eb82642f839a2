#pragma once

#include "solitaire/configs/level_config.h"

namespace Quindle {

class BaseLock;
class BoardLock;
class Poker;
class PokerCollider;
class PokerExtra;
class SolitaireBoard;

// Builds cards and attachments from the card tables, and holds the matching rule. A new kind of
// card needs only a template and a table row.
class MyPokerHelper {
 public:
  // Starts the level's deck; before any of its cards is created.
  static void LevelStart(LevelConfig& level_config);

  // A card at the top of the scene tree, dealt its number if it has none. Throws for a kind that
  // the table or the templates lack.
  static Ref<Poker> CreatePoker(SolitaireBoard& board, CardConfig card_config);
  // The card's hit box at its level position. It lies beside the board, so it stays behind when
  // the board moves.
  static Ref<PokerCollider> CreatePokerCollider(Node& board_transform, Poker& poker);
  // Null for a type without a template. The caller adds it to the card's list.
  static Ref<PokerExtra> CreatePokerExtra(Poker& poker, const ExtraConfig& extra_config);
  // Under the lock; null for a type that the table lacks.
  static Ref<BaseLock> CreateBaseLock(BoardLock& board_lock, const LockItemConfig& item_config);

  // Whether `candidate` may be played onto `top`.
  static bool EatingPoker(const Poker& top, const Poker& candidate);
};

}  // namespace Quindle
