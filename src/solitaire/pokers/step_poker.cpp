/*
 * Deals new cards from the centre of the screen onto the draw pile, one for each unit of the
 * card's number. StartRandomPokers takes the card off the desk first, then launches a flight with
 * DealPoker on every beat without waiting for it to land, so several cards may be in the air at
 * once. The hurry button and the loop share the duration field, through which a tap changes the
 * pace of a deal under way.
 */
#include "solitaire/pokers/step_poker.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/scenes/my_canvas_helper.h"
#include "solitaire/card_order.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/steps/pile_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"

namespace Quindle {
namespace {

constexpr float kBeatTime = 0.15f;
constexpr float kHurriedBeatTime = 0.05f;
constexpr int kButtonLayer = 10;
constexpr float kStageScale = 1.1f;
constexpr float kBeatScale = 1.4f;
constexpr float kExitScale = 0.7f;
constexpr float kClosingTime = 0.9f;

constexpr float kFlightTime = 1.2f;
constexpr float kFullTurn = 360;
constexpr Vec3 kFlightBend{-3, 8, 0};  // in the world

}  // namespace

REGISTER_COMPONENT(StepPoker);

Routine StepPoker::StartDeskVisable() {
  co_await Poker::StartDeskVisable();
  co_await StartRandomPokers(card_config.number);
}

Routine StepPoker::StartRandomPokers(int remain_number) {
  // If the card cannot be taken off the desk, it ends here with no step recorded and no card
  // dealt.
  if (!solitaire_board->DestoryDeskLogicPoker(*this)) co_return;
  solitaire_board->step_buffer_system.AppendBuffer<PokerDestoryBuffer>(*this);
  const DisableSystem::Hold hold = solitaire_board->disable_system->HoldAll("a step card's cards");
  // Reset for each deal; the button lowers it from 0.15 to 0.05.
  duration = kBeatTime;
  const Ref<Node> hurry_button = CreateHurryButton();
  co_await TakeStage(kStageScale);

  // The buttons for an empty pile make way before the first card lands.
  if (remain_number > 0) solitaire_board->left_hand_system->on_changed.Invoke(false);
  Tween last_flight;
  // Each card takes two beats, 0.3 s or 0.1 s when hurried. A number of 3 sends cards off at 0,
  // 0.3 and 0.6 s, while the card's own number drops to 2, 1 and 0.
  while (remain_number > 0) {
    last_flight = DealPoker();
    UpdateNumber(--remain_number);
    for (const float scale : {kBeatScale, kStageScale}) {
      // The duration is read anew for each beat, so a tap takes effect from the next one.
      co_await NewFlight().Append(node().ScaleTo(scale, duration));
    }
  }
  NewFlight().Append(node().ScaleTo(kExitScale, kExitTime));
  FadeSides(0, 0, kExitTime);
  // The last card left two beats earlier. Unhurried, 0.3 + 0.9 s matches its 1.2 s flight;
  // hurried, 0.1 + 0.9 s falls 0.2 s short, and the wait below makes up the rest.
  co_await Seconds(kClosingTime);
  // A card that landed after the player's next move would be undone with that move.
  co_await last_flight;

  hurry_button->Destroy();
  LeaveStage();
  // The card left the desk's logic at the start, but the desk is brought up to date only now, when
  // the show is over.
  solitaire_board->UpdateDeskPokers();
}

// It has a canvas of its own, because the screen's takes no input meanwhile.
Ref<Node> StepPoker::CreateHurryButton() {
  const auto canvas =
      MyCanvasHelper::FindCanvas(solitaire_board->play_scene, "plot_canvas", kButtonLayer);
  const Ref<Node> button = Instantiate("tutorial_background_ui", canvas->node());
  button->Get<Button>()->on_click.Add(this, [this] { duration = kHurriedBeatTime; });
  return button;
}

Tween StepPoker::DealPoker() {
  SolitaireBoard& board = *solitaire_board;
  Node& pile = board.left_hand_system->node();
  const Ref<Poker> poker = MyPokerHelper::CreatePoker(
      board, {.card_type = kNormalCard, .sorting_order = CardOrder::kFromStage});
  Node& card = poker->node();
  // The pile must be the parent before the curve is built, because its points are in the pile's
  // space: the last one, zero, is the pile itself.
  card.SetParent(pile);
  card.SetWorldPosition({0, 0});
  MyAudioHelper::PlaySound("desk_add_hand_card");

  const std::vector<Vec3> curve{card.LocalPosition(), pile.WorldToLocal(kFlightBend), Vec3(0)};
  return poker->NewFlight()
      .Append(TransformExtension::PopIn(card))
      .Join(card.RotateTo(kFullTurn, kFlightTime, Turn::kFull).SetEase(Ease::kLinear))
      .Join(TransformExtension::DOLocalBeizer(card, kFlightTime, curve))
      .OnComplete(board.Guard([&board, poker] {
        // The card joins the pile and its step is recorded only on landing. The guard is the
        // board's, not this card's, since the new card's arrival concerns the board.
        board.left_hand_system->AppendFirstPoker(*poker);
        board.step_buffer_system.AppendBuffer<PokerCreateBuffer>(*poker);
      }));
}

}  // namespace Quindle
