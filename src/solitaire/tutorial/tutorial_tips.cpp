// The tutorial's tips beside its script: hints after a pause, streaks, and the free undo.

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "flow/my_stack_helper.h"
#include "flow/scenes/play_scene.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/localization/localization_helper.h"
#include "solitaire/board/board_rest.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/streak_system.h"
#include "solitaire/tutorial/heard_lessons.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

constexpr float kCardHintDelay = 2;
constexpr float kDrawHintDelay = 4;
constexpr float kTipDelay = 0.5f;
constexpr Vec3 kCenter{0};
constexpr Vec3 kSuitsArrowOffset{-200, 0, 0};
constexpr Vec3 kStarArrowOffset{-200, -50, 0};
// The streak bar's slots, and the slots with the star that a full bar wins.
constexpr std::string_view kSlots = "bk/suits";
constexpr std::string_view kSlotsAndStar = "bk/slots_and_star";

}  // namespace

void TutorialSystem::JoinSoftTip() {
  if (!soft_tiping) return;
  soft_tip_timer.Kill();
  const bool can_play = !PlayableCards().empty();
  if (!can_play && solitaire_board->left_hand_system->IsEmpty()) return;
  soft_tip_timer =
      After(can_play ? kCardHintDelay : kDrawHintDelay, Guard([this] { StartSoftTip(); }));
}

void TutorialSystem::StartSoftTip() {
  if (tutorialing() || !IsRunning()) return;
  if (const std::vector<Ref<Poker>> playable = PlayableCards(); !playable.empty()) {
    cues.PointAtCard(*playable.front(), Field());
  } else if (!solitaire_board->left_hand_system->IsEmpty()) {
    cues.PointAtDrawPile(*solitaire_board->left_hand_system);
  }
}

// After the step that the draw started, which waits for the board at rest.
void TutorialSystem::FlipPoker() {
  solitaire_board->rest->WhenAtRest("the draw's tip", Guard([this] { ExplainDraw(); }));
}

void TutorialSystem::ExplainDraw() {
  if (left || tutorialing() || !IsListeningFor(TutorialType::monitor_the_flop_type)) return;
  const TutorialConfig step = *std::exchange(next_tutorial, std::nullopt);
  ExplainStreakBar(kSlots, step.multi_language(), step.dialog_position, kSuitsArrowOffset,
                   [this] { StartTutorial(); });
}

// Each streak lesson is given at the first streak it is about, once: the player who has heard it
// has the next streak paid at once.
void TutorialSystem::StreakReward(int multiple, Action completion) {
  const std::string multiple_lesson = HeardLessons::StreakMultiple(multiple);
  if (const TutorialConfig* step = script.FindAhead(TutorialType::streak_system_type)) {
    if (!step->lesson.empty()) HeardLessons::Hear(step->lesson);
    ExplainStreakBar(kSlotsAndStar, step->multi_language(), step->dialog_position, kStarArrowOffset,
                     completion);
  } else if (multiple > 1 && IsListeningFor(TutorialType::streak_multiple_type) &&
             !HeardLessons::Heard(multiple_lesson)) {
    HeardLessons::Hear(multiple_lesson);
    ExplainStreakBar(kSlots, Localize("message_tutorial_streak_" + std::to_string(multiple)),
                     kCenter, kSuitsArrowOffset, completion);
  } else {
    completion();
  }
}

bool TutorialSystem::IsListeningFor(std::string_view type) const {
  return next_tutorial && next_tutorial->tutorial_type == type;
}

void TutorialSystem::ExplainStreakBar(std::string_view part, const std::string& message,
                                      Vec3 dialog_position, Vec3 arrow_offset, Action done) {
  const Ref<Node> suits = solitaire_board->streak_system->node().Find(part);
  if (!suits) return done();
  waiting = true;
  Present([this, suits, message, dialog_position, arrow_offset, done](Action dismissed) {
    MyAudioHelper::PlaySound("guid_tip");
    dialog_subjects = FieldAndCounters();
    dialog_subjects.push_back(TutorialSubject::Rectangle(*suits));
    TutorialHelper::StartHightLight(suits, message, dialog_position, Direction::kDown, arrow_offset,
                                    Guard([this, done, dismissed] {
                                      waiting = false;
                                      done();
                                      dismissed();
                                    }));
  });
}

void TutorialSystem::PokerMissing(bool undo_tutorial, std::vector<Ref<Poker>> missed) {
  solitaire_board->rest->WhenAtRest(
      "the undo tip", Guard([this, undo_tutorial, missed] { OfferUndo(undo_tutorial, missed); }));
}

void TutorialSystem::OfferUndo(bool undo_tutorial, const std::vector<Ref<Poker>>& missed) {
  if (left || !IsRunning() || tutorialing() ||
      (!undo_tutorial && HeardLessons::Heard(HeardLessons::kUndo)))
    return;
  // While the script forbids undo its button is off the screen, where a tip could never be ended.
  if (!AvailableUndo() || TutorialHelper::IsShowing(*base_scene)) return;
  const Ref<Button> button = base_scene->node().Find<Button>("normal_canvas/booster_undo_btn");
  if (!button) return;
  waiting = true;
  button->node().SetActive(true);
  MyStackHelper::DelayRunning(kTipDelay,
                              Guard([this, button, missed] { ShowUndoTip(button, missed); }));
}

void TutorialSystem::ShowUndoTip(const Ref<Button>& button, const std::vector<Ref<Poker>>& missed) {
  if (!IsRunning()) return;
  if (const auto screen = base_scene.As<PlayScene>()) screen->undo_tutorial_changed.Invoke();
  Present([this, button, missed](Action done) {
    MyAudioHelper::PlaySound("guid_tip");
    // The tip is about the card that was missed: it stays in sight beside the button, and so does
    // the field it was missed on.
    dialog_subjects = FieldAndCounters();
    dialog_subjects.push_back(TutorialSubject::Rectangle(button->node()));
    for (const Ref<Poker>& poker : missed) {
      if (poker) dialog_subjects.push_back(TutorialSubject::Card(*poker));
    }
    // A level that always gives the tip reminds a player who has heard it instead.
    const char* text = HeardLessons::Heard(HeardLessons::kUndo) ? "message_undo_tutorial_again"
                                                                : "message_undo_tutorial";
    TutorialHelper::StartButtonTutorial(button, Localize(text), kCenter, Direction::kUp, kCenter,
                                        Guard([this, done] {
                                          waiting = false;
                                          HeardLessons::Hear(HeardLessons::kUndo);
                                          done();
                                        }));
  });
}

}  // namespace Quindle
