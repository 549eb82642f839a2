// Tapping the cards of a level, and telling what is on the board.

#include "engine/ui/graphic_raycaster.h"
#include "framework/effects/motion.h"
#include "framework/json/json_record.h"
#include "solitaire/board/board_rest.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/poker_collider.h"
#include "solitaire/systems/poker_select_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "tools/drive/command.h"
#include "tools/drive/screens.h"

namespace Drive {
namespace {

using namespace Quindle;

// Whether a press there reaches this card before any other of the board.
bool Exposes(const SolitaireBoard& board, const Poker& poker, Vec2 point) {
  // Whatever the raycast hits would take the press before the cards do, so only the select
  // system's own node, or no hit at all, lets the search go on to the colliders.
  const Ref<Node> pressed = GraphicRaycaster::Raycast(point);
  if (pressed && pressed != &board.poker_select_system->node()) return false;
  for (const Ref<PokerCollider>& collider : board.poker_select_system->CollidersAt(point)) {
    // A collider without a card, or whose card has left the desk, is passed over. The first one
    // left decides alone: if it belongs to another card, the answer is no, even when this card
    // lies beneath it.
    if (collider->link_poker && board.IsOnDesk(*collider->link_poker)) {
      return collider->link_poker == &poker;
    }
  }
  return false;
}

// Tries up to 25 points, row by row, and returns the first that Exposes accepts. The centre comes
// first, then the rest of the middle row, then the upper and lower rows. The share 0.9 keeps clear
// of the very edge. A card that shows only between these points counts as hidden and fails the
// command.
Vec2 VisiblePoint(const SolitaireBoard& board, const Poker& poker) {
  constexpr float kShares[] = {0, 0.5f, -0.5f, 0.9f, -0.9f};  // of the half size
  const CardConfig& card = poker.card_config;
  const glm::mat3 turn = RotationMatrix({0, 0, card.angle});
  for (const float y : kShares) {
    for (const float x : kShares) {
      // The share is laid out along the card's own sides and turned with it before the position is
      // added. For a card given a quarter turn, the share (0.5, 0) lands above or below the centre
      // instead of beside it. The sum is in the board's units, so LocalToWorld must come last to
      // allow for a board that has moved.
      const Vec3 offset = turn * Vec3(poker.half_extents * Vec2(x, y), 0);
      const Vec2 point = board.node().LocalToWorld(card.position + offset);
      if (Exposes(board, poker, point)) return point;
    }
  }
  throw Failure("no part of that card can be seen");
}

void Card(Driver& driver, Arguments& arguments) {
  const int index = arguments.Integer();
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board) throw Failure("no level is being played");
  for (const Ref<Poker>& poker : board->desk_pokers) {
    // The level_index is optional, and an absent one equals no number. Asking for -1, which
    // CardState prints for such cards, therefore finds none of them.
    if (poker->level_index == index) return driver.Tap(VisiblePoint(*board, *poker));
  }
  throw Failure("that card is not on the board");
}
DRIVE_COMMAND(Card, "card", "N: taps a visible point of the level file's N-th card, from 0");

Json CardState(const SolitaireBoard& board, const Poker& poker) {
  Json extras = Json::array();
  for (const Ref<PokerExtra>& extra : poker.poker_extras) {
    extras.push_back({{"type", extra->type}, {"count", extra->number_step}});
  }
  // An index of -1 stands for a card that has no place in the level file. For "top" both tests
  // must hold, so a top card that counts as locking is still reported as false.
  return {{"index", poker.level_index.value_or(-1)},
          {"type", poker.card_config.card_type},
          {"number", poker.card_config.number},
          {"face_up", poker.card_config.front},
          {"top", board.IsTopPoker(poker) && !board.IsPokerLocking(poker)},
          {"extras", extras}};
}

// In the order of the level file, whichever order undo has brought them back in.
Json CardsState(const SolitaireBoard& board) {
  // A copy of the list is sorted, as the board's own order must not change because somebody looked
  // at it. The cards themselves are shared, not copied.
  std::vector<Ref<Poker>> pokers = board.desk_pokers;
  std::ranges::stable_sort(pokers, {}, [](const Ref<Poker>& poker) {
    // Cards without an index get the largest int and so go last, and the stable sort keeps them in
    // desk order among themselves. Indices 2, none, 0 come out as 0, 2, none.
    return poker->level_index.value_or(std::numeric_limits<int>::max());
  });
  Json cards = Json::array();
  for (const Ref<Poker>& poker : pokers) cards.push_back(CardState(board, *poker));
  return cards;
}

Json LocksState(const SolitaireBoard& board) {
  Json locks = Json::array();
  for (const Ref<BoardLock>& lock : board.desk_locks) {
    // This refers to the array just added inside locks. It has to be filled before the next round,
    // because a further emplace_back may move the elements and leave the reference dangling. A
    // lock without items stays as an empty array.
    Json& items = locks.emplace_back(Json::array());
    for (const Ref<BaseLock>& item : lock->base_locks) {
      items.push_back({{"type", item->type}, {"number", item->number}});
    }
  }
  return locks;
}

Json Numbers(const std::vector<Ref<Poker>>& pile) {
  Json numbers = Json::array();
  for (const Ref<Poker>& poker : pile) numbers.push_back(poker->card_config.number);
  return numbers;
}

template <class Record>
Json RecordState(const Record& record) {
  // The record is written as the game's own kind of JSON, so it passes through text to become the
  // Json that the state functions return.
  return ParseJson(ToJson(record).Serialize());
}

Json ChapterState(const ChapterConfig& chapter) {
  Json state = RecordState(chapter);
  // Assigning by key adds the field, or replaces it if the record has written it already, so each
  // of these four appears once with the chapter's present value.
  state["play_coins"] = chapter.play_coins;
  state["chapter_dex"] = chapter.chapter_dex;
  state["play_bet_available"] = chapter.play_bet_available;
  state["interstitialAd_available"] = chapter.interstitialAd_available;
  return state;
}

bool CardsMoving(Driver&) {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  // Blocks held before the level starts or after it is over do not count as moving cards. While it
  // runs, one blocked part out of the four is enough.
  if (!board || board->game_state != GameState::kRunning) return false;
  const DisableSystem& blocks = *board->disable_system;
  return !blocks.AvailableHand() || !blocks.AvailableDesk() || !blocks.AvailableUndo() ||
         !blocks.AvailableOver();
}
DRIVE_BUSY(CardsMoving, "cards are moving");

// What the board waits for before its dialogs and tips, with how long each has lasted.
Json UnderWay(Driver&) {
  Json motions = Json::array();
  for (const Motion::Running& motion : Motion::UnderWay()) {
    motions.push_back({{"what", motion.what}, {"seconds", motion.seconds}});
  }
  return motions;
}
DRIVE_STATE(UnderWay, "under_way");

Json BoardState(Driver& driver) {
  // Indexed by the numeric value of the GameState, so the names must follow the order of that
  // enum. A state added in its middle would shift the names after it.
  constexpr const char* kStateNames[] = {"start", "running", "over"};
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  // This becomes a JSON null, which a script can tell from a board without cards.
  if (!board) return nullptr;
  return {{"state", kStateNames[static_cast<int>(board->game_state)]},
          {"moving", CardsMoving(driver)},
          {"x", board->node().LocalPosition().x + 0.f},  // adding 0 turns -0 into 0
          {"y", board->node().LocalPosition().y + 0.f},
          {"chapter", ChapterState(board->solitaire_start.chapter_config)},
          {"cards", CardsState(*board)},
          {"locks", LocksState(*board)},
          {"draw_pile", Numbers(board->left_hand_system->hand_pokers)},
          {"foundation", Numbers(board->right_hand_system->hand_pokers)},
          {"total_coins", board->play_coins_system.total_coins},
          {"extra_coins", board->play_coins_system.extra_coins},
          {"streak_grade", board->streak_system->streak_grade},
          {"streak_suits", board->streak_system->streak_suits}};
}
DRIVE_STATE(BoardState, "board");

Json ResultState(Driver&) {
  const std::optional<SolitaireResult>& result = PerWorld<LatestLevel>().result;
  // Null as long as there is no result. Autoplay also clears an old one when it takes on a level
  // that is not over yet.
  return result ? RecordState(*result) : Json();
}
DRIVE_STATE(ResultState, "result");

// The player is not held back meanwhile, but a card that can be played may still be out of sight.
bool BoardScrolls(Driver&) {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board || board->game_state != GameState::kRunning) return false;
  return board->IsScrolling();
}
DRIVE_BUSY(BoardScrolls, "the board is scrolling");

// A dialog or tip that waits for the board at rest is about to open; the player is not held back.
// Under another screen, such as the store, the board waits until it is back.
bool BoardWaits(Driver&) {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  // The null check has to come first, since the rest reads through board. With the store on top,
  // the top screen holds no SolitaireBoard, the comparison fails, and scripts are free to act
  // there.
  return board && board->node().IsActiveInHierarchy() &&
         TopScreen().InChildren<SolitaireBoard>() == board && board->rest->IsWaiting() &&
         !board->rest->IsPaused();
}
DRIVE_BUSY(BoardWaits, "a dialog or tip waits for the board to be at rest");

}  // namespace
}  // namespace Drive
