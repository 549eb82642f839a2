/*
 * Answers which cards lie over or under one another, which are locked, and how strongly each is
 * drawn. LinkOverlaps stores each overlap on both cards as they are placed, and the queries then
 * only filter these links by on_desk and sorting order, so a card that leaves the desk needs no
 * unlinking. top_desk_pokers is a stored answer, current only as of the last RefreshTopPokers.
 */
#include "engine/physics/turned_box.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {
namespace {

constexpr float kLockedAlpha = 0.4f;
constexpr float kFadeTime = 0.5f;

TurnedBox LevelBox(const Poker& poker) {
  // The layout's place, not the node's, so the links hold while a card moves.
  return {poker.card_config.position, poker.half_extents, poker.card_config.angle};
}

int OrderOf(const Poker& poker) { return poker.card_config.sorting_order; }

}  // namespace

void SolitaireBoard::LinkOverlaps(Poker& poker) {
  const TurnedBox box = LevelBox(poker);
  for (const Ref<Poker>& other : placed_pokers) {
    if (!other || !box.Overlaps(LevelBox(*other))) continue;
    poker.overlapping.push_back(other);
    other->overlapping.push_back(poker);
  }
  // Added after the loop, so that a card never links to itself.
  placed_pokers.push_back(poker);
}

bool SolitaireBoard::IsTopPoker(const Poker& poker) const {
  return std::ranges::none_of(poker.overlapping, [&](const Ref<Poker>& other) {
    // Only a strictly higher order covers: of two overlapping cards with orders 3 and 5, the 3 is
    // no top card until the 5 leaves the desk, while with equal orders neither covers the other.
    return other && other->on_desk && OrderOf(*other) > OrderOf(poker);
  });
}

std::vector<Ref<Poker>> SolitaireBoard::PokersOver(const Poker& poker) const {
  std::vector<Ref<Poker>> over = poker.overlapping;
  std::erase_if(over, [&](const Ref<Poker>& other) {
    return !other || !other->on_desk || OrderOf(*other) <= OrderOf(poker);
  });
  return over;
}

bool SolitaireBoard::IsDownPoker(const Poker& poker) const {
  return std::ranges::none_of(poker.overlapping, [&](const Ref<Poker>& other) {
    return other && other->on_desk && OrderOf(*other) < OrderOf(poker);
  });
}

bool SolitaireBoard::IsPokerLocking(const Poker& poker) const {
  return std::ranges::any_of(card_locks, [&](const auto& lock) { return lock->Locks(poker); });
}

std::vector<Ref<Poker>> SolitaireBoard::GetPokers(Poker& poker) const {
  std::vector<Ref<Poker>> found = poker.overlapping;
  found.push_back(poker);
  std::erase_if(found, [](const Ref<Poker>& other) { return !other || !other->on_desk; });
  return found;
}

void SolitaireBoard::RefreshTopPokers() {
  top_desk_pokers.clear();
  for (const Ref<Poker>& poker : desk_pokers) {
    if (IsTopPoker(*poker) && !IsPokerLocking(*poker)) top_desk_pokers.push_back(poker);
  }
}

void SolitaireBoard::UpdatePokersColor() {
  for (const Ref<BoardLock>& lock : desk_locks) {
    if (!lock->base_locks.empty()) lock->FadeTo(LockColor(*lock), kFadeTime);
  }
  for (const Ref<Poker>& poker : desk_pokers) {
    poker->FadeSides(PokerFrontColor(*poker), PokerBackgroundColor(*poker), kFadeTime);
  }
}

float SolitaireBoard::PokerFrontColor(const Poker& poker) const {
  // A rope dims the front alone; a lock dims both sides.
  return IsPokerLocking(poker) || poker.IsHeldByRope() ? kLockedAlpha : 1;
}

float SolitaireBoard::PokerBackgroundColor(const Poker& poker) const {
  return IsPokerLocking(poker) ? kLockedAlpha : 1;
}

float SolitaireBoard::LockColor(const BoardLock& desk_lock) const {
  return IsBoardLocking(desk_lock) ? kLockedAlpha : 1;
}

}  // namespace Quindle
