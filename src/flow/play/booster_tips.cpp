#include "flow/play/booster_tips.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "flow/my_stack_helper.h"
#include "flow/scenes/play_scene.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/localization/localization_helper.h"
#include "solitaire/board/board_rest.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "solitaire/tutorial/heard_lessons.h"
#include "solitaire/tutorial/tutorial_placement.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

constexpr float kSlideInTime = 0.25f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.25f;
constexpr int kPulses = 3;

}  // namespace

REGISTER_COMPONENT(BoosterTips);

void BoosterTips::Bind(Fields& fields) { fields("step_btn", step_btn)("wild_btn", wild_btn); }

void BoosterTips::StartTips(SolitaireBoard& solitaire_board) {
  board = solitaire_board;
  board->assist_system.wild_event.Add(this, [this] { OfferWildCardOnceStill(); });
  board->assist_system.hand_event.Add(this, [this] { OfferMoreCardsOnceStill(); });
  board->left_hand_system->on_changed.Add(this, [this](bool hand_empty) {
    if (!hand_empty) return WithdrawMoreCardsTip();
    if (board->game_state != GameState::kRunning) return;
    MyStackHelper::DelayRunning(kSlideInTime, Guard([this] { OfferMoreCardsOnceStill(); }));
  });
}

// The card just played is still in the air, and would fly over the tip and its dark; by the time
// it has landed the player may have played on, which the offers look at again.
void BoosterTips::OfferWildCardOnceStill() {
  board->rest->WhenAtRest("the wild card's tip", Guard([this] { OfferWildCard(); }));
}

void BoosterTips::OfferMoreCardsOnceStill() {
  board->rest->WhenAtRest("the more cards' tip", Guard([this] { OfferMoreCards(); }));
}

void BoosterTips::OfferMoreCards() {
  MyStackHelper::DelayRunning(kSlideInTime);
  // Cards that have come into the pile since have sent the button away again.
  if (!board->left_hand_system->IsEmpty() || !board->assist_system.WildAssist()) return;
  if (!CanExplain(*step_btn, HeardLessons::kMoreCards)) return;
  MyAudioHelper::PlaySound("guid_tip");
  Explain(step_btn, HeardLessons::kMoreCards, "hand_tutorial_message");
  more_cards_tip = node().InChildren<TutorialOverlay>();
}

// A step card or a streak can refill the pile under the tip, and then its button slides away.
void BoosterTips::WithdrawMoreCardsTip() {
  if (!more_cards_tip) return;
  // Not at once: if the button itself brought the cards, its tap is about to finish the tip.
  After(0, more_cards_tip->Guard([tip = more_cards_tip] { tip->node().Destroy(); }));
}

void BoosterTips::OfferWildCard() {
  Node& button = wild_btn->node();
  if (!button.IsActive() || !board->streak_system->StreakIndoor() ||
      !board->assist_system.WildAssist()) {
    return;
  }
  MyAudioHelper::PlaySound("wild_tip");
  Sequence()
      .Append(button.ScaleTo(kPulseScale, kPulseTime))
      .Append(button.ScaleTo(1, kPulseTime))
      .SetLoops(kPulses);
  if (!board->tutorial_system->AvailableHand() || !CanExplain(*wild_btn, HeardLessons::kWildCard))
    return;
  Explain(wild_btn, HeardLessons::kWildCard, "wild_tutorial_message");
}

bool BoosterTips::CanExplain(const Button& button, std::string_view lesson) const {
  return board->game_state == GameState::kRunning && button.node().IsActiveInHierarchy() &&
         !board->tutorial_system->tutorialing() && !TutorialHelper::IsShowing(*board->play_scene) &&
         !HeardLessons::Heard(lesson);
}

void BoosterTips::Explain(const Ref<Button>& button, std::string_view lesson,
                          const char* text_key) {
  TutorialHelper::StartButtonTutorial(button, Localize(text_key), {0, 0}, Direction::kUp, {0, 0},
                                      [lesson] { HeardLessons::Hear(lesson); });
  // The player reads the field beside it for a way on.
  PlaceTipClear(*board, {TutorialSubject::Rectangle(button->node())});
}

}  // namespace Quindle
