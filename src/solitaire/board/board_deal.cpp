#include "engine/core/view.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/scenes/curtain.h"
#include "framework/scenes/input_lock.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/obstacles/horizontal_moving_board.h"
#include "solitaire/obstacles/vertical_moving_board.h"
#include "solitaire/pokers/groundhog_poker.h"
#include "solitaire/pokers/jackpot_poker.h"
#include "solitaire/pokers/level_place.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

constexpr float kDealInterval = 0.08f;
// Above the view, whatever its shape, and edge on.
constexpr float kDealerAboveView = 1.6f;
constexpr float kDealerDepth = -0.1f;
constexpr Vec3 kDealerRotation{90, 90, 0};

Vec3 DealerPosition(const Node& board) {
  const float top = PerWorld<View>().WorldSize().y / 2;
  return {0, board.WorldToLocal(Vec3(0, top + kDealerAboveView, 0)).y, kDealerDepth};
}

}  // namespace

Routine SolitaireBoard::StartShuffleLogic() {
  InputLock lock(*this);
  // The screen is laid out and has been seen before the first card moves, with nothing over it.
  co_await EndOfFrame();
  co_await EndOfFrame();
  co_await Until([] { return !Curtain::InSight(); });
  for (const Ref<Poker>& poker : desk_pokers) {
    poker->node().SetActive(true);
    poker->IsDownPoker = IsDownPoker(*poker);
  }
  co_await (horizontal_moving_board ? HorizontalShuffleLogic() : NormalShuffleLogic());
  if (vertical_moving_board) vertical_moving_board->StartMovingBoard();
  co_await left_hand_system->ShuffleHand();
  co_await UncoverDealtPokers();
  if (solitaire_start.jackpot > 0) co_await JackpotPoker::Deal(this);
  lock.Release();
  StartBoosterLogic();
}

Routine SolitaireBoard::NormalShuffleLogic() {
  MyAudioHelper::PlaySound("desk_card_send");
  const auto [leftmost, rightmost] = std::ranges::minmax(desk_pokers, {}, LevelX);
  node().SetLocalPosition({-(LevelX(leftmost) + LevelX(rightmost)) / 2, node().LocalPosition().y});

  // Later groups lie out of sight and need no flight.
  const int first_group = GroupOf(std::ranges::min(desk_pokers, {}, GroupOf));
  std::vector<Ref<Poker>> dealt = desk_pokers;
  std::erase_if(dealt, [&](const Ref<Poker>& poker) { return GroupOf(poker) != first_group; });
  const Vec3 dealer = DealerPosition(node());
  for (const Ref<Poker>& poker : dealt) {
    poker->node().SetLocalPosition(dealer);
    poker->node().SetLocalRotation(kDealerRotation);
  }
  for (const Ref<Poker>& poker : dealt) {
    co_await Seconds(kDealInterval);
    CardFlights::Deal(*poker);
  }
  co_await Seconds(CardFlights::kDealTime);
  StartExtras();
}

Routine SolitaireBoard::HorizontalShuffleLogic() {
  StartExtras();
  for (const Ref<Poker>& poker : desk_pokers) {
    if (!IsTopPoker(*poker) || poker->ActsWhenUncovered()) continue;
    poker->card_config.front = true;
    poker->transform_poker->SetLocalRotation(poker->FrontRotation());
  }
  UpdatePokersColor();
  co_await horizontal_moving_board->SlideIn();
}

void SolitaireBoard::StartExtras() {
  for (const Ref<Poker>& poker : desk_pokers) poker->StartExtra();
  for (const Ref<Poker>& poker : desk_pokers) poker->Initialized();
  GroundhogPoker::StartAll(*this);
}

Routine SolitaireBoard::UncoverDealtPokers() {
  const std::vector<Ref<Poker>> uncovered = MarkUncovered();
  for (const Ref<Poker>& poker : uncovered) StartRoutine(Reveal(poker));
  co_await OpenAllTopPokers(uncovered);
  // A card that acts by itself must be done before the first draw, or half of what it does would
  // be recorded for undo without an action to belong to.
  co_await Until([this] { return revealing_pokers == 0 && disable_system->AvailableDesk(); });
}

void SolitaireBoard::StartBoosterLogic() {
  if (game_state != GameState::kStart) return;  // quit during the deal
  MyAudioHelper::PlaySound("flip_poker");
  NextHandPoker();
  streak_numbers.clear();

  step_buffer_system.StartBuffer();
  game_state = GameState::kRunning;
  start_playing.Invoke();
  tutorial_system->StartTutorial();
  // Either may have come about before anyone was listening.
  if (desk_pokers.empty()) StartLevelCompleted();
  if (left_hand_system->IsEmpty()) left_hand_system->HandEvent();
}

}  // namespace Quindle
