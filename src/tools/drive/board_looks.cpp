#include <fmt/format.h>

#include <cmath>
#include <ranges>

#include "engine/core/misses.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/canvas.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/curtain.h"
#include "solitaire/board/board_stage.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "solitaire/tutorial/tutorial_subject.h"
#include "tools/drive/board_looks.h"

namespace Drive {
namespace {

using namespace Quindle;

// The level in play, once it is dealt and until it ends: before the first draw cards still wait at
// the dealer or fly in, and at the end they leave as they will.
Ref<SolitaireBoard> RunningBoard() {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  return board && board->game_state == GameState::kRunning ? board : nullptr;
}

// In sight, and moved by nothing: neither flying, nor turning over.
bool AtRest(const Ref<Poker>& poker) {
  return poker && poker->node().IsActiveInHierarchy() && !IsTweening(poker.Get()) &&
         !IsTweening(&poker->node()) && !IsTweening(poker->transform_poker.Get());
}

// The cards on the board and on the two piles, each with whether it lies on a pile.
std::vector<std::pair<Ref<Poker>, bool>> CardsInPlay(const SolitaireBoard& board) {
  std::vector<std::pair<Ref<Poker>, bool>> cards;
  for (const Ref<Poker>& poker : board.desk_pokers) cards.emplace_back(poker, false);
  for (const auto* pile :
       {&board.left_hand_system->hand_pokers, &board.right_hand_system->hand_pokers}) {
    for (const Ref<Poker>& poker : *pile) cards.emplace_back(poker, true);
  }
  return cards;
}

// Whether a card that nothing moves any more is seen slanted: a turn or a flight that stopped half
// way leaves it so. Edge on is out of sight, as a card that has done its part may be on purpose. A
// card on the board may lie at any angle, its layout's or upright once spent, but one on a pile
// lies straight, so there a spin cut short shows too.
bool RestsAskew(const Poker& poker, bool on_pile) {
  constexpr float kSlack = 0.01f;
  const auto off = [](float degrees, float step) {
    const float rest = std::fmod(std::abs(degrees), step);
    return std::min(rest, step - rest) > kSlack;
  };
  const auto slanted = [&](float degrees) { return off(degrees, 90); };
  const Vec3 turn = poker.transform_poker->LocalRotation();
  const Vec3 tilt = poker.node().LocalRotation();
  return slanted(turn.x) || slanted(turn.y) || slanted(tilt.x) || slanted(tilt.y) ||
         (on_pile && off(tilt.z, 360));
}

}  // namespace

void RecordCardsLeftAskew() {
  const Ref<SolitaireBoard> board = RunningBoard();
  if (!board) return;
  for (const auto& [poker, on_pile] : CardsInPlay(*board)) {
    if (!AtRest(poker) || !RestsAskew(*poker, on_pile)) continue;
    const Vec3 turn = poker->transform_poker->LocalRotation();
    const Vec3 tilt = poker->node().LocalRotation();
    RecordMiss("askew",
               fmt::format("level {}: card {} is left slanted, turned ({:.0f}, {:.0f}) and "
                           "tilted ({:.0f}, {:.0f}, {:.0f})",
                           board->solitaire_start.play_level, poker->level_index.value_or(-1),
                           turn.x, turn.y, tilt.x, tilt.y, tilt.z));
  }
}

namespace {

// The counters along the top of a level, which a card at rest must leave in sight.
std::vector<TutorialSubject> TopCounters(const SolitaireBoard& board) {
  std::vector<TutorialSubject> counters;
  const std::array parts{board.play_scene->node().Find("normal_canvas/booster_coins"),
                         board.reward_system->node().Find("star_bk"),
                         board.streak_system->node().Find("bk")};
  for (const Ref<Node>& part : parts) {
    if (part && part->IsActiveInHierarchy()) {
      counters.push_back(TutorialSubject::Rectangle(*part));
    }
  }
  return counters;
}

}  // namespace

int DrawingOrder(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* step = &node; step; step = step->Parent().Get()) line.push_back(step);
  int order = 0;
  for (const Node* step : std::views::reverse(line)) {
    const Ref<Canvas> canvas = step->Get<Canvas>();
    if (!canvas) continue;
    order = canvas->Mode() == CanvasMode::kNested ? order + canvas->order : canvas->order;
  }
  return order;
}

// A card at rest must leave the counters along the top in sight, and one in flight must pass over
// them: from the dealer, on the arc of a jump, or on its way into the draw pile.
void RecordCardsUnderCounters() {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board || !board->play_scene || board->game_state == GameState::kOver) return;
  const bool running = board->game_state == GameState::kRunning;
  const std::vector<TutorialSubject> counters = TopCounters(*board);
  for (const auto& [poker, on_pile] : CardsInPlay(*board)) {
    if (!poker || !poker->node().IsActiveInHierarchy()) continue;
    const bool at_rest = AtRest(poker);
    const bool flying = IsTweening(poker.Get()) || IsTweening(&poker->node());
    if (!at_rest && !flying) continue;  // it turns over where it lies
    // Cards wait at the dealer before the first draw, and pass the counters while the board
    // scrolls. A taller window has the next part of a tall board behind its counters, out of sight.
    if (at_rest && (!running || on_pile || board->IsScrolling() ||
                    BoardStage::Presence(Vec2(poker->node().WorldPosition())) <= 0)) {
      continue;
    }
    const TutorialSubject card{"", poker->node(), Vec2(0), poker->half_extents};
    for (const TutorialSubject& counter : counters) {
      if (!card.WorldBox()->Overlaps(*counter.WorldBox())) continue;
      if (!at_rest && poker->sorting_order > DrawingOrder(*counter.space)) continue;
      RecordMiss(
          "under-counter",
          fmt::format("level {}: card {} {} under {}", board->solitaire_start.play_level,
                      poker->level_index.value_or(-1), at_rest ? "lies" : "flies", counter.name));
    }
  }
}

void RecordCurtainOverDeal() {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board || board->game_state != GameState::kStart || !Lumbrix::Curtain::InSight()) return;
  const auto dealt = [](const Ref<Poker>& poker) {
    return poker && poker->node().IsActiveInHierarchy();
  };
  if (std::ranges::none_of(board->desk_pokers, dealt)) return;
  RecordMiss("curtain", fmt::format("level {}: the cards are dealt with the curtain in sight",
                                    board->solitaire_start.play_level));
}

}  // namespace Drive
