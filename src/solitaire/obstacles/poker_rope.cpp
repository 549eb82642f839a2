/*
 * Binds several board cards so that they are freed and played as one. Tie fills both card lists;
 * Eatable answers for the whole set, UpdateLayer restacks it when one card sets off, and EatPoker
 * pulls the rest once that card has landed. Emptying rope_pokers marks the rope spent, while
 * shown_pokers keeps the line in sight until the linger is over. OnUpdate switches line and knots
 * on or off, and Enclose lays the curve between them.
 */
#include "solitaire/obstacles/poker_rope.h"

#include "engine/draw/line_renderer.h"
#include "framework/helpers/math_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/obstacle_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {
namespace {

constexpr Vec3 kKnotPlace{0, -1, 0};  // on a card
constexpr Vec3 kSag{0, -2, 0};
constexpr int kLineSteps = 20;
constexpr int kLineOrderOffset = 10;  // over a card's attachments, under its knot
constexpr int kPlayedOrderOffset = 5;
constexpr float kLingerTime = 0.5f;

int LevelOrder(const Ref<Poker>& poker) { return poker->card_config.sorting_order; }
int ShownOrder(const Ref<Poker>& poker) { return poker->sorting_order; }

}  // namespace

REGISTER_COMPONENT(PokerRope);

void PokerRope::Bind(Fields& fields) {
  fields("point_1", point_1)("point_2", point_2)("line", line_renderer);
}

void PokerRope::StartAdditional(SolitaireBoard& solitaire_board, std::vector<Ref<Poker>> pokers) {
  board = solitaire_board;
  if (pokers.size() > 1) {
    for (const auto& [knot, poker] : {std::pair(point_1, pokers[0]), {point_2, pokers[1]}}) {
      knot->SetParent(poker->node());
      knot->SetLocalPosition(kKnotPlace);
    }
  }
  // The list must hold a card, as the minimum of an empty range is undefined. Orders 7, 4 and 9
  // all become 4.
  const int order = LevelOrder(std::ranges::min(pokers, {}, LevelOrder));
  for (const Ref<Poker>& poker : pokers) {
    poker->card_config.sorting_order = order;
    poker->UpdateZIndex(order);
  }
  Tie(std::move(pokers));
}

void PokerRope::Tie(std::vector<Ref<Poker>> pokers) {
  // An EatPoker still lingering from before would clear the new shown_pokers when its wait ends.
  StopAllRoutines();
  shown_pokers = rope_pokers = std::move(pokers);
}

bool PokerRope::Eatable() const {
  // Cards off the desk can't block the others, and a spent rope, having no cards, blocks nothing.
  return std::ranges::none_of(rope_pokers, [this](const Ref<Poker>& poker) {
    return board->IsOnDesk(*poker) && (!board->IsTopPoker(*poker) || board->IsPokerLocking(*poker));
  });
}

void PokerRope::UpdateLayer() {
  if (rope_pokers.empty()) return;
  const int order = ShownOrder(std::ranges::max(rope_pokers, {}, ShownOrder));
  for (const Ref<Poker>& poker : rope_pokers) {
    poker->UpdateZIndex(board->IsOnDesk(*poker) ? order : order + kPlayedOrderOffset);
  }
}

Routine PokerRope::EatPoker(Ref<Poker> poker) {
  if (std::ranges::count(rope_pokers, poker) == 0) co_return;
  // Emptied before the first wait, so a second call made meanwhile finds no cards and ends at the
  // check above.
  const std::vector<Ref<Poker>> pokers = std::exchange(rope_pokers, {});
  board->step_buffer_system.AppendBuffer<RopeDestoryBuffer>(*this, pokers);
  {
    const DisableSystem::Hold hold = board->disable_system->HoldAll("a rope giving way");
    for (const Ref<Poker>& companion : pokers) {
      // A card that has just been uncovered may be about to take this one, or to leave by itself.
      if (board->IsRevealing()) co_await Until([this] { return !board->IsRevealing(); });
      // Asked only after the wait, during which the card may have gone. The list also holds the
      // played card, which is skipped once it is off the desk.
      if (board->IsOnDesk(*companion)) co_await Pull(companion);
    }
    // The played card left this to the rope, which may have had nothing to pull.
    board->StartOpenAllTopPokersBuffer();
  }
  co_await Seconds(kLingerTime);
  shown_pokers.clear();
}

// A companion counts as a play for attachments and for the streak, but pays no coins.
Routine PokerRope::Pull(Ref<Poker> companion) {
  // A copy, so that changes to the board's list during the pull don't alter who reacts.
  const std::vector<Ref<Poker>> witnesses = board->top_desk_pokers;
  board->right_hand_system->EatPoker(*companion);
  board->DestoryDeskToHandPokerByRope(*companion);
  co_await board->React(witnesses, &Poker::EatPoker);
  board->streak_system->EatPoker(*companion);
}

bool PokerRope::PokerVisable() const {
  return shown_pokers.size() > 1 && std::ranges::all_of(shown_pokers, [](const Ref<Poker>& poker) {
           return poker->node().IsActive();
         });
}

void PokerRope::OnUpdate() {
  const bool visible = PokerVisable();
  line_renderer->node().SetActive(visible);
  point_1->SetActive(visible);
  point_2->SetActive(visible);
}

void PokerRope::Enclose(DrawScope&) {
  if (!PokerVisable()) return;
  const Vec3 from = point_1->WorldPosition();
  const Vec3 to = point_2->WorldPosition();
  // Ends at (0, 0, 0) and (4, 0, 0) put the middle point at (2, -2, 0).
  line_renderer->points = MathHelper::Beizer({from, (from + to) / 2.f + kSag, to}, kLineSteps);
  line_renderer->sorting_order =
      std::max(ShownOrder(shown_pokers[0]), ShownOrder(shown_pokers[1])) + kLineOrderOffset;
}

}  // namespace Quindle
