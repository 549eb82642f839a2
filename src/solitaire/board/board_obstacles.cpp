/*
 * Builds the locks, ropes and moving boards that hold cards back, and opens locks with cards.
 * Whatever can lock a card or a board lock is kept in card_locks, which IsPokerLocking and
 * IsBoardLocking ask, while desk_locks holds only the board locks that DestoryLock tries.
 * DestoryLock finds the item that a card opens, and FlyThroughLock takes such an item, records the
 * step and sends the card through it.
 */
#include "framework/audio/my_audio_helper.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/obstacles/horizontal_moving_board.h"
#include "solitaire/obstacles/poker_rope.h"
#include "solitaire/obstacles/vertical_moving_board.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/obstacle_steps.h"

namespace Quindle {
namespace {

// The cards of one rope.
struct RopeGroup {
  std::pair<int, std::string> key;  // their board group and the rope's identifier
  std::vector<Ref<Poker>> pokers;
};

// Groups come in the order in which their first card is met. A card with two ropes of different
// identifiers joins two groups, while the same identifier in another board group makes a rope of
// its own.
std::vector<RopeGroup> FindRopeGroups(const std::vector<Ref<Poker>>& pokers) {
  std::vector<RopeGroup> groups;
  for (const Ref<Poker>& poker : pokers) {
    for (const ExtraConfig& extra : poker->card_config.extras) {
      if (extra.type != kRopeExtra) continue;
      const std::pair key(poker->card_config.board_group, extra.identifier);
      const auto found = std::ranges::find(groups, key, &RopeGroup::key);
      (found != groups.end() ? *found : groups.emplace_back(RopeGroup{key}))
          .pokers.push_back(poker);
    }
  }
  return groups;
}

}  // namespace

void SolitaireBoard::CreateLocks() {
  const LevelConfig& level = solitaire_start.level_config;
  for (const LockConfig& record : level.locks) {
    const Ref<BoardLock> lock = Instantiate("board_lock", node())->Get<BoardLock>();
    lock->StartLock(record);
    // Needs a level with at least one card, as back() on an empty list is undefined.
    lock->UpdateZIndex(level.cards.back().sorting_order);
    desk_locks.push_back(lock);
    card_locks.push_back(lock);
  }
}

void SolitaireBoard::CreateRopes() {
  // Reads desk_pokers, so the cards must have been created before.
  for (const RopeGroup& group : FindRopeGroups(desk_pokers)) {
    const Ref<PokerRope> rope = Instantiate("rope_poker", node())->Get<PokerRope>();
    rope->StartAdditional(*this, group.pokers);
    for (const Ref<Poker>& poker : group.pokers) poker->poker_ropes.push_back(rope);
  }
}

void SolitaireBoard::CreateMovingBoards() {
  const std::vector<CardConfig>& cards = solitaire_start.level_config.cards;
  // A moving board that no card needs is not created and its pointer stays null, which is why
  // IsScrolling tests the pointer first.
  if (std::ranges::any_of(cards, HorizontalMovingBoard::IsNeededFor)) {
    horizontal_moving_board =
        Instantiate("horizontal_moving_board", node().Parent())->Get<HorizontalMovingBoard>();
    horizontal_moving_board->StartMovingBoard(*this);
    card_locks.push_back(horizontal_moving_board);
  }
  if (std::ranges::any_of(cards, VerticalMovingBoard::IsNeededFor)) {
    vertical_moving_board =
        Instantiate("vertical_moving_board_ui.prefab", UINode())->Get<VerticalMovingBoard>();
    vertical_moving_board->StartBoard(*this);
    card_locks.push_back(vertical_moving_board);
  }
}

bool SolitaireBoard::IsBoardLocking(const BoardLock& board_lock) const {
  return std::ranges::any_of(card_locks, [&](const auto& lock) { return lock->Locks(board_lock); });
}

bool SolitaireBoard::IsScrolling() const {
  return (horizontal_moving_board && horizontal_moving_board->IsScrolling()) ||
         (vertical_moving_board && vertical_moving_board->IsScrolling());
}

Ref<BaseLock> SolitaireBoard::DestoryLock(const Poker& poker) {
  for (const Ref<BoardLock>& lock : desk_locks) {
    // A lock that is itself locked cannot be opened yet, so the search goes on to the next one.
    if (IsBoardLocking(*lock)) continue;
    if (Ref<BaseLock> item = lock->EatPoker(poker)) return item;
  }
  return nullptr;
}

Tween SolitaireBoard::FlyThroughLock(Poker& poker, BaseLock& item) {
  step_buffer_system.AppendBuffer<LockDestoryBuffer>(item);
  const auto [flight, hit_time] = CardFlights::CutThrough(poker, item.node().WorldPosition());
  // Not a part of the flight, which a cobweb may cut short.
  item.board_lock->Vanish(item, hit_time).OnStart(item.Guard([this, &item] {
    MyAudioHelper::PlaySound("gew_crush");
    // Runs when the vanishing starts, not when FlyThroughLock is called, so the lock changes in
    // step with the hit.
    item.board_lock->UpdateLock(*this);
  }));
  return flight;
}

}  // namespace Quindle
