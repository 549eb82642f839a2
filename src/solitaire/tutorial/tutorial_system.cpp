#include "solitaire/tutorial/tutorial_system.h"

#include <algorithm>
#include <iterator>

#include "engine/engine.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/ui_canvas.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/tutorial/heard_lessons.h"
#include "solitaire/tutorial/tutorial_placement.h"

namespace Quindle {
namespace {

using namespace TutorialType;

constexpr float kWatchDelay = 0.5f;  // the card has turned over by then
constexpr int kOverDialogOrder = 2806;
constexpr float kDarkBackground = 0.75f;
constexpr Vec3 kRewardArrowOffset{0, -50, 0};
constexpr Vec2 kLockHoleSize{300, 300};

void Chime(const TutorialConfig& step) {
  if (step.sound_guid_tip) MyAudioHelper::PlaySound("guid_tip");
}

}  // namespace

void TutorialSystem::StartTutorialSystem(SolitaireBoard& board, BaseScene& scene,
                                         std::string_view tutorial_content) {
  solitaire_board = board;
  base_scene = scene;
  script = TutorialScript(tutorial_content);
  cues = TutorialCues(board.node(), scene.GetUICanvas()->node());
  board.assist_system.poker_desk_visable_orvel_event.Add(this, [this](Poker& poker) {
    if (script.Watches(poker.card_config.content)) StartRoutine(UpdateHandPoker(poker));
  });
}

void TutorialSystem::StartTutorial() {
  if (presenting) {
    step_due = true;
    return;
  }
  cues.DestorySteps();
  JoinSoftTip();
  waiting = false;
  const std::optional<TutorialConfig> step = script.TakeNext();
  if (step) return StartStep(*step);
  disable_hand = false;
  cues.RemoveMessage();
}

void TutorialSystem::Undo() {
  DelayDo([this] { StartTutorial(); });
}

void TutorialSystem::LevelQuit() {
  left = true;
  soft_tip_timer.Kill();
  waiting_dialogs.clear();
  cues.DestorySteps();
  cues.RemoveMessage();
}

bool TutorialSystem::AvailableHand() const {
  return !disable_hand && !script.FindAhead(switch_hand_type);
}

bool TutorialSystem::AvailableUndo() const {
  return !script.FindAhead(click_table_card_type) && !script.FindAhead(switch_hand_type);
}

void TutorialSystem::StartStep(const TutorialConfig& step) {
  using Display = void (TutorialSystem::*)(const TutorialConfig&);
  static constexpr std::pair<std::string_view, Display> kDisplays[] = {
      {welcome_text_type, &TutorialSystem::ShowDialog},
      {message_description_type, &TutorialSystem::ShowDialog},
      {click_table_card_type, &TutorialSystem::PointAtPlayableCard},
      {light_desk_type, &TutorialSystem::LightPlayableCards},
      {switch_hand_type, &TutorialSystem::PointAtDrawPile},
      {designated_card_type, &TutorialSystem::LiftNamedCards},
      {treasure_chest_system_type, &TutorialSystem::LightRewardPanel},
      {light_lock_type, &TutorialSystem::LightFirstLock},
  };
  for (const auto& [type, display] : kDisplays) {
    if (step.tutorial_type != type) continue;
    waiting = true;
    if (!step.lesson.empty()) HeardLessons::Hear(step.lesson);
    Chime(step);
    return (this->*display)(step);
  }
  if (step.tutorial_type == disable_hand_type) {
    disable_hand = true;
    return StartTutorial();
  }
  cues.RemoveMessage();
  if (step.tutorial_type == soft_tip_type) {
    soft_tiping = true;
    JoinSoftTip();
  } else {
    disable_hand = false;
    next_tutorial = step;
  }
}

void TutorialSystem::ShowDialog(const TutorialConfig& step) {
  cues.RemoveMessage();
  // A greeting or a farewell is about the field: the cards that can be played stay in sight.
  OpenDialog(step, 0, FieldAndCounters());
}

void TutorialSystem::PointAtPlayableCard(const TutorialConfig& step) {
  cues.StartMessage(step.multi_language(), step.dialog_position);
  const std::vector<Ref<Poker>> playable = PlayableCards();
  if (!playable.empty()) cues.PointAtCard(*playable.front(), Field());
}

void TutorialSystem::LightPlayableCards(const TutorialConfig& step) {
  cues.StartMessage(step.multi_language(), step.dialog_position);
  for (const Ref<Poker>& poker : PlayableCards()) cues.LightCard(*poker);
}

void TutorialSystem::PointAtDrawPile(const TutorialConfig& step) {
  cues.StartMessage(step.multi_language(), step.dialog_position);
  cues.PointAtDrawPile(*solitaire_board->left_hand_system);
}

void TutorialSystem::LiftNamedCards(const TutorialConfig& step) {
  cues.RemoveMessage();
  std::vector<Ref<Poker>> targets = solitaire_board->desk_pokers;
  std::erase_if(targets, [&](const Ref<Poker>& poker) {
    return poker->card_config.content != step.tutorial_target;
  });
  // The cards that lie on a named one rise with it, in their order, or it would be drawn over them.
  std::vector<Ref<Poker>> rising = targets;
  for (size_t i = 0; i < rising.size(); ++i) {
    for (const Ref<Poker>& over : solitaire_board->PokersOver(*rising[i])) {
      if (std::ranges::count(rising, over) == 0) rising.push_back(over);
    }
  }
  // The named cards are shown among the others, which stay in sight under the dark. Those that
  // rise are drawn over the dialog, which stands clear of all of them, and of what they carry.
  std::vector<TutorialSubject> subjects = FieldAndCounters();
  for (const Ref<Poker>& poker : rising) {
    std::ranges::copy(TutorialSubject::Drawn(*poker), std::back_inserter(subjects));
  }
  std::ranges::sort(rising, {},
                    [](const Ref<Poker>& poker) { return poker->card_config.sorting_order; });
  Present([this, step, targets, rising, subjects](Action done) {
    named = targets;
    lifted = rising;
    for (size_t i = 0; i < lifted.size(); ++i) {
      lifted[i]->UpdateZIndex(kOverDialogOrder + static_cast<int>(i) * CardOrder::kStep);
    }
    dialog_subjects = subjects;
    const Action go_on = Guard([this, done] {
      for (const Ref<Poker>& poker : std::exchange(lifted, {})) {
        if (poker) poker->UpdateZIndex(poker->card_config.sorting_order);
      }
      StartTutorial();
      done();
    });
    TutorialHelper::StartDialog(base_scene, go_on, step.multi_language(), step.dialog_position,
                                kDarkBackground);
  });
}

void TutorialSystem::LightRewardPanel(const TutorialConfig& step) {
  cues.RemoveMessage();
  const Ref<Node> panel = solitaire_board->reward_system->node().Find("star_bk");
  if (!panel) return;
  Present([this, step, panel](Action done) {
    dialog_subjects = {TutorialSubject::Rectangle(*panel)};
    TutorialHelper::StartHightLight(panel, step.multi_language(), step.dialog_position,
                                    Direction::kDown, kRewardArrowOffset, Guard([this, done] {
                                      StartTutorial();
                                      done();
                                    }));
  });
}

void TutorialSystem::LightFirstLock(const TutorialConfig& step) {
  const auto& locks = solitaire_board->solitaire_start.level_config.locks;
  if (locks.empty()) return OpenDialog(step, 0, {});
  const Vec2 place = locks.front().position;
  const Vec2 center = node().LocalToWorld(place) * kPixelsPerUnit;
  const Ref<Node> mask = TutorialHelper::StartHightLight(node(), center, kLockHoleSize);
  const TutorialSubject lock{"the first lock", node(), place, kLockHoleSize / kPixelsPerUnit / 2.f};
  OpenDialog(step, 0, {lock}, [mask] { mask->Destroy(); });
}

Routine TutorialSystem::UpdateHandPoker(Ref<Poker> hand_poker) {
  co_await Seconds(kWatchDelay);
  if (solitaire_board->game_state == GameState::kOver) co_return;
  const std::optional<TutorialConfig> step = script.TakeWatched(hand_poker->card_config.content);
  if (!step) co_return;
  Present([this, step = *step, hand_poker](Action done) {
    cues.DestorySteps();
    Chime(step);
    cues.PointAtCard(*hand_poker, Field());
    named = {hand_poker};
    dialog_subjects = FieldAndCounters();
    std::ranges::copy(TutorialSubject::Drawn(*hand_poker), std::back_inserter(dialog_subjects));
    TutorialHelper::StartDialog(base_scene, Guard([this, done] {
                                  StartTutorial();
                                  done();
                                }),
                                step.multi_language(), step.dialog_position, 0);
  });
}

void TutorialSystem::OpenDialog(const TutorialConfig& step, float background_fade,
                                std::vector<TutorialSubject> subjects, Action before_next) {
  Present([this, step, background_fade, subjects, before_next](Action done) {
    dialog_subjects = subjects;
    const Action go_on = Guard([this, before_next, done] {
      if (before_next) before_next();
      StartTutorial();
      done();
    });
    TutorialHelper::StartDialog(base_scene, go_on, step.multi_language(), step.dialog_position,
                                background_fade);
  });
}

void TutorialSystem::Present(Opening open) {
  if (presenting) return waiting_dialogs.push_back(std::move(open));
  presenting = true;
  cues.SetShown(false);
  StartRoutine(OpenOnceStill(std::move(open)));
}

// The card just played is in the air, or takes off later in this frame, and would fly over the
// guide and the dark; a card turning over is not yet what she talks about. She waits for the
// cards to come to rest, and the player for her.
Routine TutorialSystem::OpenOnceStill(Opening open) {
  InputLock lock(*this);
  co_await NextFrame();
  co_await CardFlights::AllStill(*solitaire_board, CardFlights::kLongestRest);
  lock.Release();
  // A level that is won meanwhile still hears her out: its end waits for her.
  if (left) co_return;
  open(Guard([this] { Dismissed(); }));
  PlaceDialog();
}

void TutorialSystem::PlaceDialog() {
  for (const Ref<TutorialOverlay>& overlay : base_scene->node().AllInChildren<TutorialOverlay>()) {
    const Ref<Node> dialog = overlay->node().Find("tutorial_dialog_ui");
    if (!dialog) continue;
    if (dialog != placed_dialog) {
      placed_dialog = dialog;
      wanted_place = dialog->LocalPosition();
    }
    placed_in = dialog->Parent()->LocalRect().Size();
    // Once a dialog of the lesson has had to shrink, the guide's words keep that size.
    guide_scale = PlaceClear(*dialog, wanted_place, dialog_subjects, guide_scale);
    cues.SetMessageScale(guide_scale);
  }
}

void TutorialSystem::OnUpdate() {
  if (presenting && placed_dialog && placed_dialog->Parent()->LocalRect().Size() != placed_in) {
    PlaceDialog();
  }
}

void TutorialSystem::Dismissed() {
  presenting = false;
  dialog_subjects.clear();
  named.clear();
  if (!waiting_dialogs.empty()) {
    Opening next = std::move(waiting_dialogs.front());
    waiting_dialogs.pop_front();
    return Present(std::move(next));
  }
  cues.SetShown(true);
  if (std::exchange(step_due, false)) StartTutorial();
}

std::vector<TutorialSystem::ShownPart> TutorialSystem::ShownParts() const {
  std::vector<ShownPart> parts;
  if (!base_scene) return parts;
  if (const Ref<Node> message = cues.ShownMessage()) {
    // The player reads the board while the message talks: every card they could play stays in
    // sight, besides those that the step marks. In the middle of a move, while the board takes no
    // taps, the message is on its way out and what the move uncovers is for the next step.
    std::vector<TutorialSubject> in_sight = cues.Subjects();
    if (base_scene->GetGraphicRaycaster()) std::ranges::copy(Field(), std::back_inserter(in_sight));
    parts.push_back({message, in_sight});
    for (const Ref<Node>& pointer : cues.ShownPointers()) parts.push_back({pointer, in_sight});
  }
  if (presenting) {
    for (const Ref<TutorialOverlay>& overlay :
         base_scene->node().AllInChildren<TutorialOverlay>()) {
      if (const Ref<Node> dialog = overlay->node().Find("tutorial_dialog_ui")) {
        parts.push_back({dialog, dialog_subjects});
      }
    }
  }
  return parts;
}

std::vector<TutorialSubject> TutorialSystem::FieldAndCounters() const {
  std::vector<TutorialSubject> in_sight = Field();
  std::ranges::copy(TutorialSubject::Counters(*solitaire_board), std::back_inserter(in_sight));
  return in_sight;
}

std::vector<TutorialSubject> TutorialSystem::Field() const {
  std::vector<TutorialSubject> field = FreeCards();
  if (auto top = TutorialSubject::PileTop(*solitaire_board)) {
    field.push_back(std::move(*top));
  }
  return field;
}

std::vector<TutorialSubject> TutorialSystem::FreeCards() const {
  std::vector<TutorialSubject> free;
  for (const Ref<Poker>& poker : solitaire_board->top_desk_pokers) {
    if (poker->card_config.front) free.push_back(TutorialSubject::Card(*poker));
  }
  return free;
}

std::vector<Ref<Poker>> TutorialSystem::PlayableCards() const {
  std::vector<Ref<Poker>> cards = solitaire_board->top_desk_pokers;
  std::erase_if(cards, [this](const Ref<Poker>& poker) {
    return !solitaire_board->right_hand_system->EatingPoker(*poker);
  });
  return cards;
}

bool TutorialSystem::IsRunning() const {
  return solitaire_board->game_state == GameState::kRunning;
}

}  // namespace Quindle
