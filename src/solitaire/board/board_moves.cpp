#include "flow/tutorials/tutorial_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/input_lock.h"
#include "solitaire/board/board_rest.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/pokers/rocket_poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/pile_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/poker_collider.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "solitaire/tutorial/tutorial_placement.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

constexpr float kUndoBlockAfterDraw = 0.7f;
constexpr float kDrawInterval = 0.3f;
constexpr Vec2 kWildHintSize{147, 150};

}  // namespace

void SolitaireBoard::OnSelect(const std::vector<Ref<PokerCollider>>& colliders) {
  if (game_state != GameState::kRunning) return;
  UpdateTopExtras();
  const auto hit = std::ranges::find_if(colliders, [this](const Ref<PokerCollider>& collider) {
    return collider->link_poker && IsOnDesk(*collider->link_poker);
  });
  if (hit == colliders.end()) return;
  const Ref<Poker> poker = (*hit)->link_poker;
  if (tutorial_system->KeepTap(*poker, Guard([this, poker] { TapPoker(poker); }))) return;
  TapPoker(poker);
}

void SolitaireBoard::TapPoker(const Ref<Poker>& poker) {
  if (game_state != GameState::kRunning || !poker || !IsOnDesk(*poker)) return;
  if (!disable_system->AvailableDesk()) return;
  if (!poker->Eatable()) return;
  step_buffer_system.AppendBuffer<UserStepBuffer>();
  StartRoutine(FindPoker(poker));
}

Routine SolitaireBoard::FindPoker(Ref<Poker> poker) {
  if (!poker) co_return;
  if (std::ranges::count(top_desk_pokers, poker) > 0 && !IsPokerLocking(*poker)) {
    const InputLock lock(*this);
    const std::vector<Ref<Poker>> witnesses = top_desk_pokers;
    if (poker->Attack()) {
      co_await React(witnesses, &Poker::EatPoker);
      tutorial_system->StartTutorial();
    } else if (right_hand_system->EatingPoker(*poker)) {
      PlayPoker(*poker);
      co_await React(witnesses, &Poker::EatPoker);
      RefreshTopPokers();
      tutorial_system->StartTutorial();
      assist_system.EatPoker();
    }
  }
  step_buffer_system.ClearUserBuffer();
}

void SolitaireBoard::PlayPoker(Poker& poker) {
  // A completed streak has a sound of its own.
  const bool streak_goes_on = streak_system->EatPoker(poker);
  play_coins_system.EatPoker(streak_goes_on, poker);
  right_hand_system->EatPoker(poker);
  DestoryDeskToHandPoker(poker);
  poker.StartHandVisable();
}

void SolitaireBoard::OnDrawClicked() {
  if (game_state != GameState::kRunning) return;
  if (tutorial_system->KeepTap(*left_hand_system, Guard([this] { Draw(); }))) return;
  Draw();
}

void SolitaireBoard::Draw() {
  if (game_state == GameState::kRunning && disable_system->AvailableHand() &&
      tutorial_system->AvailableHand()) {
    StartRoutine(PlayerNextHandPoker());
  }
}

Routine SolitaireBoard::PlayerNextHandPoker() {
  if (left_hand_system->IsEmpty()) co_return;
  if (RefuseOverWild()) co_return;

  step_buffer_system.AppendBuffer<UserStepBuffer>();
  MyAudioHelper::PlaySound("flip_poker");
  UpdateTopExtras();
  const std::vector<Ref<Poker>> missed = PlayablePokers();
  const Ref<Poker> drawn = NextHandPoker();
  disable_system->DisableUndo(kUndoBlockAfterDraw);
  disable_system->DisableHand(kDrawInterval);
  if (drawn.As<RocketPoker>()) co_return;  // it leaves the pile again, as if nothing was drawn

  if (!missed.empty()) MyAudioHelper::PlaySound("miss_card");
  for (const Ref<Poker>& poker : missed) CardFlights::Shake(*poker);
  const InputLock lock(*this);
  co_await React(top_desk_pokers, &Poker::NextPoker);
  streak_system->NextPoker();
  play_coins_system.NextPoker();
  tutorial_system->StartTutorial();
  tutorial_system->FlipPoker();
  if (!missed.empty()) tutorial_system->PokerMissing(solitaire_start.undo_tutorial, missed);
}

// A wild card on the pile has to be played on before the next draw, unless no card on the board
// can be: refusing would then leave the player without a move, and with only the settings' quit,
// which gives the level up, in a level that drawing on could still win.
bool SolitaireBoard::RefuseOverWild() {
  if (!right_hand_system->ShowsWild() || PlayablePokers().empty()) return false;
  // Once the cards have come to rest: the dark around the pile would lie under those in the air.
  rest->WhenAtRest("the refusal of a draw", Guard([this] { ExplainRefusalOverWild(); }));
  return true;
}

void SolitaireBoard::ExplainRefusalOverWild() {
  if (game_state != GameState::kRunning || !right_hand_system->ShowsWild()) return;
  Node& pile = right_hand_system->node();
  TutorialHelper::StartHightLight(pile, Localize("wild_hand_message"), pile.WorldPosition(),
                                  kWildHintSize, {0, 0});
  // It asks for a card to be played: those that can stay in sight.
  PlaceTipClear(*this, {});
}

Ref<Poker> SolitaireBoard::NextHandPoker() {
  streak_numbers.push_back(streak_system->streak_grade);
  const Ref<Poker> poker = left_hand_system->PopPoker();
  if (!poker) return nullptr;
  left_hand_system->HandEvent();
  step_buffer_system.AppendBuffer<NextHandStepBuffer>();
  left_hand_system->UpdatePoker();
  // A reward still on its way in from the streak bar is drawn from where it is, so it goes on
  // over the counters, and takes its place on the pile when it lands.
  const bool in_the_air = CardFlights::IsLifted(*poker);
  right_hand_system->FlyPoker(*poker);
  const Tween flight = CardFlights::Draw(*poker);
  if (in_the_air) {
    CardFlights::Lift(*poker);
    flight.OnComplete(poker->Guard([this, poker] { right_hand_system->Landed(*poker); }));
  }
  poker->StartHandVisable();
  return poker;
}

std::vector<Ref<Poker>> SolitaireBoard::PlayablePokers() const {
  std::vector<Ref<Poker>> playable = top_desk_pokers;
  std::erase_if(playable, [this](const Ref<Poker>& poker) {
    return IsPokerLocking(*poker) || !poker->Eatable() || !right_hand_system->EatingPoker(*poker);
  });
  return playable;
}

void SolitaireBoard::UpdateTopExtras() {
  for (const Ref<Poker>& poker : top_desk_pokers) poker->UpdateExtras();
}

Routine SolitaireBoard::React(std::vector<Ref<Poker>> pokers, Routine (Poker::*reaction)()) {
  for (const Ref<Poker>& poker : pokers) {
    // Each wait costs a frame of locked input, which bare cards need not.
    if (poker->HasSnapshot() && !IsPokerLocking(*poker)) co_await (*poker.*reaction)();
  }
}

void SolitaireBoard::RemoveBooster(std::string_view booster) {
  const auto last = std::find(play_boosters.rbegin(), play_boosters.rend(), booster);
  if (last != play_boosters.rend()) play_boosters.erase(std::next(last).base());
}

}  // namespace Quindle
