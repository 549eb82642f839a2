/*
 * Moves the whole board so that the leftmost remaining card comes to the left edge of a window
 * 14.4 wide, but stops once the last card reaches the right edge. `planned_x` changes as soon as
 * the cards call for it and the board follows by tween, so IsScrolling compares the two. Locking
 * is worked out from positions in the level and does not wait for the scroll. StartMovingBoard has
 * to run first, with cards on the board, since the rest relies on what it stores.
 */
#include "solitaire/obstacles/horizontal_moving_board.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/motion.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/pokers/level_place.h"

namespace Quindle {
namespace {

constexpr float kScreenEdge = 9.6f;
constexpr float kWindowWidth = 14.4f;
constexpr float kHalfWindow = kWindowWidth / 2;
constexpr float kLockReach = 14;
// So that a card placed exactly on the window's edge is inside, however its x was rounded.
constexpr float kTolerance = 1e-4f;

constexpr float kSlideInOffset = 25;
constexpr float kSlideInTime = 2;
constexpr float kScrollDelay = 0.5f;
constexpr float kScrollTimePerUnit = 0.1f;
constexpr float kShortestScroll = 0.5f;
// No layout of ours needs half as long; a card placed absurdly far would keep the board moving for
// minutes.
constexpr float kLongestScroll = 3;
constexpr float kSoundPause = 2;

constexpr float kArrowTime = 5;
constexpr float kFlagDistance = 2;
constexpr Vec2 kFlagExit{5, 0};
constexpr float kExitTime = 0.25f;

// It drifts from x = -1 to 1, and is clearest halfway.
void LoopArrow(SpriteRenderer& arrow) {
  const auto drift = [&arrow, start = arrow.node().LocalPosition()](float t) {
    // One loop covers the full width of 2 and ends where it began. From a start at 0, t = 0.75
    // gives -0.5. The jump from 1 back to -1 is not seen, because alpha is 0 there.
    const float x = std::fmod(start.x + 1 + 2 * t, 2.f) - 1;
    arrow.node().SetLocalPosition({x, start.y});
    arrow.color.a = 1 - std::abs(x);
  };
  TweenProgress(arrow, kArrowTime, drift).SetEase(Ease::kLinear).SetLoops(kEndless);
}

}  // namespace

REGISTER_COMPONENT(HorizontalMovingBoard);

bool HorizontalMovingBoard::IsNeededFor(const CardConfig& card) {
  return card.position.x > kScreenEdge;
}

void HorizontalMovingBoard::StartMovingBoard(SolitaireBoard& board) {
  solitaire_board = board;
  local_position_max = LevelX(std::ranges::max(board.desk_pokers, {}, LevelX));
  // TargetX() reads `local_position_max`, so that has to be set before.
  planned_x = TargetX();
  // With the leftmost card at -7 the board starts at 18, which puts that card at 11, beyond the
  // screen's edge.
  board.node().SetLocalPosition({LeftmostX() + kSlideInOffset, 0});

  horizontal_moving_start = Instantiate("horizontal_moving_start", node());
  horizontal_moving_start->SetLocalPosition({-kHalfWindow, 0});
  for (const auto& arrow : horizontal_moving_start->AllInChildren<SpriteRenderer>()) {
    LoopArrow(*arrow);
  }
  horizontal_moving_start->SetActive(IsLocking());
  // The flag is a child of the board and scrolls along with the cards.
  horizontal_moving_end = Instantiate("horizontal_moving_end", board.node());
  horizontal_moving_end->SetLocalPosition({local_position_max + kFlagDistance, 0});
}

Tween HorizontalMovingBoard::SlideIn() {
  return Motion::Tag(solitaire_board->node().MoveXTo(planned_x, kSlideInTime).SetId(this),
                     "a scroll");
}

void HorizontalMovingBoard::MovingBoard() {
  // IsLocking() takes the rightmost card, and there is none to take from an empty list.
  if (solitaire_board->desk_pokers.empty()) return;
  horizontal_moving_start->SetActive(IsLocking());
  const float target = TargetX();
  // The new target is stored even though the move comes later, so IsScrolling is true during the
  // delay as well. Removing a card from the middle leaves the target as it was, and nothing moves.
  if (std::exchange(planned_x, target) == target) return;

  PlaySound();
  Node& board = solitaire_board->node();
  const float distance = std::abs(target - board.LocalPosition().x);
  // A scroll that is under way goes on until this one takes over.
  const float seconds = std::clamp(distance * kScrollTimePerUnit, kShortestScroll, kLongestScroll);
  Motion::Tag(After(kScrollDelay, Guard([this, &board, target, seconds] {
                      // SlideIn and earlier scrolls carry the same id, so this ends them before a
                      // second tween moves the same node.
                      KillTweens(this);
                      Motion::Tag(board.MoveXTo(target, seconds).SetId(this), "a scroll");
                    })),
              "a scroll to come");
}

bool HorizontalMovingBoard::IsScrolling() const {
  return std::abs(solitaire_board->node().LocalPosition().x - planned_x) > kTolerance;
}

void HorizontalMovingBoard::LevelOver() {
  horizontal_moving_start->SetActive(false);
  horizontal_moving_end->MoveBy(kFlagExit, kExitTime);
}

bool HorizontalMovingBoard::Locks(const Poker& poker) const {
  // With the leftmost card at -7.2, cards up to x = 7.2 are open.
  return poker.card_config.position.x - LeftmostX() > kWindowWidth + kTolerance;
}

bool HorizontalMovingBoard::Locks(const BoardLock& lock) const {
  // What counts is where the lock's column stands, not the area its clouds cover.
  return lock.lock_config.position.x - LeftmostX() > kLockReach + kTolerance;
}

// Without cards it is so far right that nothing is locked.
float HorizontalMovingBoard::LeftmostX() const {
  float leftmost = std::numeric_limits<float>::max();
  for (const auto& poker : solitaire_board->desk_pokers)
    leftmost = std::min(leftmost, LevelX(poker));
  return leftmost;
}

float HorizontalMovingBoard::TargetX() const {
  // With the last card at 20 and the leftmost at -7, the board goes to -0.2. With the leftmost at
  // 8 it stops at -12.8 instead of -15.2, and the last card is then at 7.2, the window's right
  // edge.
  return std::max(-(LeftmostX() + kHalfWindow), -(local_position_max - kHalfWindow));
}

bool HorizontalMovingBoard::IsLocking() const {
  // If the rightmost card is within the window, so are the others, so one test is enough.
  return Locks(*std::ranges::max(solitaire_board->desk_pokers, {}, LevelX));
}

void HorizontalMovingBoard::PlaySound() {
  if (sound_pause.IsActive()) return;
  MyAudioHelper::PlaySound("level_move");
  // A timer without an action serves as the pause, so scrolls in quick succession share one sound.
  sound_pause = After(kSoundPause, nullptr);
}

}  // namespace Quindle
