/*
 * Takes the rocket card out of play and launches the windmill booster, by one of two ways in.
 * Uncovered, it leaves the desk and the board waits for its run; drawn or played, it leaves the
 * right-hand pile and the run goes on by itself. Both record their own kind of step first, then
 * share WindmillRunning, which plays the launch and starts the booster.
 */
#include "solitaire/pokers/rocket_poker.h"

#include "engine/engine.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/scenes/input_lock.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/windmill_booster.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/steps/obstacle_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {
namespace {

constexpr float kPauseTime = 0.7f;  // for the card to land or to turn over
constexpr float kStageScale = 1.4f;
constexpr float kPulseScale = 1.6f;
constexpr float kPulseTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(RocketPoker);

Routine RocketPoker::StartDeskVisable() {
  co_await Poker::StartDeskVisable();
  // An attachment's reaction may have taken the card off the desk during the wait above; then
  // there is nothing left to launch.
  if (!solitaire_board->IsOnDesk(*this)) co_return;
  solitaire_board->DestoryDeskToCachePoker(*this);
  solitaire_board->step_buffer_system.AppendBuffer<PokerDestoryBuffer>(*this);
  LiftOffBoard();
  // The board would turn it over only after its show.
  TurnOver(FrontRotation(), CardFlights::kTurnTime);
  co_await WindmillRunning();
}

void RocketPoker::StartHandVisable() {
  solitaire_board->right_hand_system->PopPoker();
  solitaire_board->step_buffer_system.AppendBuffer<RightHandDestoryBuffer>(*this);
  StartRoutine(WindmillRunning());
}

Routine RocketPoker::WindmillRunning() {
  // The lock and the hold last as long as this routine, so input stays blocked through the launch
  // and until the card has left the stage.
  const InputLock lock(*this);
  const DisableSystem::Hold hold = solitaire_board->disable_system->HoldAll("a rocket's run");
  UpdateZIndex(CardOrder::kUnderScreen);
  co_await PlayLaunch();

  const Ref<Node> booster = Instantiate("booster_windmill", solitaire_board->node());
  booster->Get<WindmillBooster>()->StartLogic(*solitaire_board);
  LeaveStage();
}

Sequence RocketPoker::PlayLaunch() {
  Node& card = node();
  const Sequence launch;
  launch.AppendInterval(kPauseTime)
      .Append(card.MoveWorldTo({0, 0}, kEntranceTime))
      .Join(card.ScaleTo(kStageScale, kEntranceTime))
      .AppendCallback([] { MyAudioHelper::PlaySound("sheep_call"); });
  // Two pulses between 1.6 and 1.4, four steps of 0.2 s, take 0.8 s.
  for (const float scale : {kPulseScale, kStageScale, kPulseScale, kStageScale}) {
    launch.Append(card.ScaleTo(scale, kPulseTime));
  }
  // The fade is started from a callback and adds no length to the sequence, so the interval keeps
  // it open until the fade is over.
  return launch.AppendCallback(Guard([this] { FadeSides(0, 0, kExitTime); }))
      .AppendInterval(kExitTime);
}

}  // namespace Quindle
