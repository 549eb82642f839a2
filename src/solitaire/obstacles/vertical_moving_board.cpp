/*
 * Keeps the lowest group that still has desk cards in view by moving the whole board node down one
 * screen per group. StartBoard has to run first, since the other methods read the board and group
 * bounds it sets. EatPoker either flies a marker to the badge or queues a plain scroll; the last
 * marker and the queued scroll both end in MovingBoard, which compares the lowest group left with
 * the one in view. The badge shows cards left plus markers in flight.
 */
#include "solitaire/obstacles/vertical_moving_board.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/motion.h"
#include "framework/scenes/ui_effect_helper.h"
#include "solitaire/obstacles/board_lock.h"
#include "solitaire/pokers/level_place.h"
#include "solitaire/systems/disable_system.h"

namespace Quindle {
namespace {

constexpr float kGroupHeight = 10.8f;
constexpr float kScrollTime = 1;
constexpr float kUnmarkedScrollDelay = 0.5f;

constexpr float kPanelY = -70;
constexpr float kPanelTime = 0.5f;
constexpr Vec2 kFinishPlace{3.5f, 4.7f};  // in the last group's screen
constexpr Vec2 kExit{0, 5};
constexpr float kExitTime = 0.25f;

constexpr int kMarkerBeats = 2;
constexpr float kMarkerSwell = 1.3f;
constexpr float kMarkerSwellTime = 0.25f;
constexpr float kMarkerEbb = 1.2f;
constexpr float kMarkerEbbTime = 0.15f;
constexpr float kMarkerFlightTime = 0.5f;
constexpr float kBadgeSwell = 1.1f;
constexpr float kBadgeStepTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(VerticalMovingBoard);

void VerticalMovingBoard::Bind(Fields& fields) {
  fields("number_label", number_label)("start_point", start_point)("icon", icon);
}

void VerticalMovingBoard::StartBoard(SolitaireBoard& board) {
  solitaire_board = board;
  // LowestGroup reads solitaire_board, so that is set first. The desk must not be empty, because
  // the result is used unchecked.
  board_group = *LowestGroup();
  board_group_limit = GroupOf(std::ranges::max(board.desk_pokers, {}, GroupOf));
  board.node().SetLocalPosition({board.node().LocalPosition().x, -board_group * kGroupHeight});
  // A jackpot card joins the board after the deal.
  board.start_playing.Add(this, [this] { MovingBoard(); });
}

void VerticalMovingBoard::StartMovingBoard() {
  node().AnchoredMoveYTo(kPanelY, kPanelTime);
  UpdateVisable();
  // A child of the board, so it scrolls along. With a last group of 3 it lies at y 4.7 + 32.4 =
  // 37.1, and the board's final y of -32.4 brings it to 4.7 on screen.
  vertical_moving_board_finish_point =
      Instantiate("vertical_moving_board_finish_point", solitaire_board->node());
  vertical_moving_board_finish_point->SetLocalPosition(kFinishPlace +
                                                       Vec2(0, board_group_limit * kGroupHeight));
}

void VerticalMovingBoard::EatPoker(const Poker& poker) {
  const int group = poker.card_config.board_group;
  // The card is still on the desk here, so a count of 1 means it is the last of its group's bottom
  // cards. The last group sends no markers, as no scroll follows it.
  if (poker.IsDownPoker && group == board_group && group != board_group_limit) {
    FlyMarker(poker.node().WorldPosition(), CountBottomPokers() == 1);
  } else if (std::ranges::count(solitaire_board->desk_pokers, group, GroupOf) == 1) {
    Motion::Tag(After(kUnmarkedScrollDelay, Guard([this] { MovingBoard(); })), "a scroll to come");
  }
}

void VerticalMovingBoard::FlyMarker(Vec3 start, bool is_last) {
  const Ref<Node> marker = Instantiate("vertical_moving_board_point", UIEffectHelper::Get().node());
  marker->SetWorldPosition(start);
  // Keeps the badge's number from dropping until the marker has landed.
  ++flying_markers;

  const Sequence flight;
  for (int beat = 0; beat < kMarkerBeats; ++beat) {
    flight.Append(marker->ScaleTo(kMarkerSwell, kMarkerSwellTime))
        .Append(marker->ScaleTo(kMarkerEbb, kMarkerEbbTime));
  }
  // Two beats of 0.4 s and a flight of 0.5 s land the marker after 1.3 s; the number changes 0.2 s
  // later, when the badge is at its largest.
  flight.Append(marker->MoveWorldTo(icon->WorldPosition(), kMarkerFlightTime))
      .AppendCallback(marker->Guard([marker] { marker->Destroy(); }))
      .AppendCallback(Guard([is_last] {
        if (!is_last) MyAudioHelper::PlaySound("collect_wheat");
      }))
      .Append(start_point->node().ScaleTo(kBadgeSwell, kBadgeStepTime))
      .AppendCallback(Guard([this] {
        --flying_markers;
        UpdateVisable();
      }))
      .Append(start_point->node().ScaleTo(1.f, kBadgeStepTime));
  // The scroll that the last marker brings starts before its flight is over.
  Motion::Tag(flight, "a scroll's marker");
  if (!is_last) return;
  // The alpha goes back to 1 just before the node is switched off, so that the badge is opaque
  // when UpdateVisable shows it for the next group.
  flight.Append(start_point->FadeTo(0, kBadgeStepTime)).OnComplete(Guard([this] {
    MyAudioHelper::PlaySound("finish_wheat");
    start_point->alpha = 1;
    start_point->node().SetActive(false);
    MovingBoard();
  }));
}

void VerticalMovingBoard::MovingBoard() {
  const std::optional<int> lowest = LowestGroup();
  if (!lowest) return;
  // The new group is stored before the scroll starts, so counts refer to it at once. From group 0
  // with only group 2 left, the board passes group 1 in a single scroll.
  if (std::exchange(board_group, *lowest) == *lowest) return UpdateVisable();

  // Ends an earlier scroll, which would otherwise pull the board to another height. IsScrolling
  // looks for tweens under this same id.
  KillTweens(this);
  solitaire_board->disable_system->DisableUndo(kScrollTime);
  Motion::Tag(solitaire_board->node()
                  .MoveYTo(-board_group * kGroupHeight, kScrollTime)
                  .SetId(this)
                  .OnComplete(Guard([this] { UpdateVisable(); })),
              "a scroll");
}

void VerticalMovingBoard::UpdateVisable() {
  number_label->SetText(std::to_string(CountBottomPokers() + flying_markers));
  start_point->node().SetActive(board_group != board_group_limit &&
                                solitaire_board->game_state != GameState::kOver);
}

bool VerticalMovingBoard::IsScrolling() const {
  // A lowest group other than the stored one means a scroll is still owed. An empty desk falls
  // back to board_group and so owes none.
  return LowestGroup().value_or(board_group) != board_group || IsTweening(this);
}

void VerticalMovingBoard::LevelOver() {
  UpdateVisable();
  if (vertical_moving_board_finish_point) {
    vertical_moving_board_finish_point->MoveBy(kExit, kExitTime);
  }
}

// Goes by the cards left rather than by board_group, so the next group unlocks as soon as the one
// below is gone from the desk, even before the scroll. An empty desk locks nothing.
bool VerticalMovingBoard::Locks(const Poker& poker) const {
  const std::optional<int> lowest = LowestGroup();
  return lowest && poker.card_config.board_group != lowest;
}

bool VerticalMovingBoard::Locks(const BoardLock& lock) const {
  const std::optional<int> lowest = LowestGroup();
  return lowest && lock.lock_config.board_group != lowest;
}

std::optional<int> VerticalMovingBoard::LowestGroup() const {
  if (solitaire_board->desk_pokers.empty()) return std::nullopt;
  return GroupOf(*std::ranges::min_element(solitaire_board->desk_pokers, {}, GroupOf));
}

int VerticalMovingBoard::CountBottomPokers() const {
  return static_cast<int>(std::ranges::count_if(
      solitaire_board->desk_pokers,
      [&](const auto& poker) { return poker->IsDownPoker && GroupOf(poker) == board_group; }));
}

}  // namespace Quindle
