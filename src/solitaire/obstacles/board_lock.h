#pragma once

#include <vector>

#include "solitaire/obstacles/base_lock.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

// Clouds over a part of the board, and a column of items beside them. The cards under the clouds
// are locked until played cards have opened every item.
class BoardLock final : public Component, public ICardLock {
 public:
  void StartLock(const LockConfig& config);
  void UpdateZIndex(int sorting_order);
  // Dims it or brings it up again.
  void FadeTo(float target_alpha, float seconds);

  bool Locks(const Poker& poker) const override { return Covers(poker.card_config.position); }
  bool Locks(const BoardLock& lock) const override;

  // The uppermost item that accepts the card, already taken off `base_locks`; or null.
  Ref<BaseLock> EatPoker(const Poker& poker);
  // Shrinks away an item that was taken off `base_locks`. Undo cancels it.
  Tween Vanish(BaseLock& item, float delay = 0);
  // Puts such an item back.
  void Restore(BaseLock& item, SolitaireBoard& board);
  // Closes the gaps in the column, or clears the clouds when no item is left.
  void UpdateLock(SolitaireBoard& board);

  LockConfig lock_config;
  std::vector<Ref<BaseLock>> base_locks;  // the items still to be opened

 private:
  bool Covers(Vec2 point) const { return !base_locks.empty() && lock_config.back.Contains(point); }
  void CreateClouds();
  void CreateItems();
  void LayOutItems();
  void ShowClouds();
  Routine LockRunning(Ref<SolitaireBoard> board);

  std::vector<Ref<SpriteRenderer>> lock_clouds;
  std::vector<Ref<Node>> lock_slipts;  // what each item hangs from
  RoutineHandle opening;
  float alpha = 1;
};

}  // namespace Quindle
