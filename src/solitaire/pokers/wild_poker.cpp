/*
 * Plays an uncovered wild card by itself. The card leaves the board's lists first, pauses, and
 * then goes to the foundation pile or, when a wild card already shows there, to a random place in
 * the draw pile.
 */
#include "solitaire/pokers/wild_poker.h"

#include "engine/core/component_registry.h"
#include "framework/audio/my_audio_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {
namespace {

constexpr float kBlockTime = 1.5f;
constexpr float kPauseTime = 0.5f;
constexpr float kFlightTime = 0.7f;

}  // namespace

REGISTER_COMPONENT(WildPoker);

Routine WildPoker::StartDeskVisable() {
  // False means that the card was not on the board's lists, so a repeated call does nothing.
  if (!solitaire_board->DestoryDeskLogicPoker(*this)) co_return;
  // The block of 1.5 s outlasts the pause and the flight into the draw pile, 0.5 + 0.7 = 1.2 s.
  solitaire_board->disable_system->Disable(kBlockTime);
  co_await StartLogic();
}

Routine WildPoker::StartLogic() {
  co_await Seconds(kPauseTime);
  MyAudioHelper::PlaySound("wild_poker_to_hand");
  if (solitaire_board->right_hand_system->ShowsWild()) {
    JoinDrawPile();
  } else {
    // The pile takes the card first, because the next call flies it to the place it has there.
    solitaire_board->right_hand_system->EatPoker(*this);
    solitaire_board->DestoryDeskToHandPoker(*this);
  }
}

void WildPoker::JoinDrawPile() {
  LeftHandSystem& pile = *solitaire_board->left_hand_system;
  pile.AppendRandomPoker(*this);
  pile.UpdatePoker();
  node().SetWorldPosition({0, 0});

  // It hides like any other card of the pile, and so is turned up by the draw like any other.
  card_config.front = false;
  TurnOver(Poker::BackgroundRotation(), kFlightTime, Turn::kFull);
  NewFlight()
      .Append(node().MoveTo(pile.SlotOf(*this), kFlightTime))
      .Join(node().RotateTo(0.f, kFlightTime));

  solitaire_board->DestoryDeskToCachePoker(*this);
  solitaire_board->step_buffer_system.AppendBuffer<LeftEatStepBuffer>(*this);
}

}  // namespace Quindle
