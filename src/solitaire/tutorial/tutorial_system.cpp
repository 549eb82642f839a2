#include "solitaire/tutorial/tutorial_system.h"

#include <algorithm>
#include <iterator>

#include "engine/engine.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/ui_canvas.h"
#include "solitaire/board/board_rest.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/tutorial/heard_lessons.h"
#include "solitaire/tutorial/tutorial_placement.h"

namespace Quindle {
namespace {

using namespace TutorialType;

constexpr float kWatchDelay = 0.5f;                 // the card has turned over by then
constexpr const char* kNextStep = "the next step";  // the errand that takes it, at rest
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
  // The hands of the step that is over point at what the player has just moved.
  cues.DestorySteps();
  // Past the end only the cues go, at once: nothing waits then, and the player's taps play.
  if (!script.HasNext() && !Presenting()) return TakeNextStep();
  // Each play moves the script on a step; all that come while a dialog is up move it on one.
  steps_due = Presenting() ? std::max(steps_due, 1) : steps_due + 1;
  ShowCues();
  solitaire_board->rest->WhenAtRest(kNextStep, Guard([this] { TakeDueStep(); }));
}

void TutorialSystem::TakeDueStep() {
  if (steps_due == 0) return;
  --steps_due;
  TakeNextStep();
  ShowCues();
  if (steps_due > 0) {
    solitaire_board->rest->WhenAtRest(kNextStep, Guard([this] { TakeDueStep(); }));
  }
}

void TutorialSystem::TakeNextStep() {
  if (left) return;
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
  kept_taps.clear();
  cues.DestorySteps();
  cues.RemoveMessage();
}

bool TutorialSystem::AvailableHand() const {
  return !disable_hand && !script.FindAhead(switch_hand_type);
}

bool TutorialSystem::AvailableUndo() const {
  return !script.FindAhead(click_table_card_type) && !script.FindAhead(switch_hand_type);
}

TutorialSystem::Display TutorialSystem::DisplayOf(std::string_view type) {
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
  const auto found =
      std::ranges::find(kDisplays, type, &std::pair<std::string_view, Display>::first);
  return found == std::end(kDisplays) ? nullptr : found->second;
}

void TutorialSystem::StartStep(const TutorialConfig& step) {
  if (const Display display = DisplayOf(step.tutorial_type)) {
    waiting = true;
    if (!step.lesson.empty()) HeardLessons::Hear(step.lesson);
    Chime(step);
    return (this->*display)(step);
  }
  if (step.tutorial_type == disable_hand_type) {
    disable_hand = true;
    return TakeNextStep();  // the board is at rest still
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
  OpenDialog(step, 0, [this] { return FieldAndCounters(); });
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
  std::ranges::sort(rising, {},
                    [](const Ref<Poker>& poker) { return poker->card_config.sorting_order; });
  Present([this, step, targets, rising](Action done) {
    // The named cards are shown among the others, which stay in sight under the dark. Those that
    // rise are drawn over the dialog, which stands clear of all of them, and of what they carry.
    dialog_subjects = FieldAndCounters();
    for (const Ref<Poker>& poker : rising) {
      if (!poker) continue;
      std::ranges::copy(TutorialSubject::Drawn(*poker), std::back_inserter(dialog_subjects));
    }
    named = targets;
    lifted = rising;
    for (size_t i = 0; i < lifted.size(); ++i) {
      const int slot = std::min(static_cast<int>(i), CardOrder::kLiftedSlots - 1);
      lifted[i]->UpdateZIndex(CardOrder::kOverDialog + slot * CardOrder::kStep);
    }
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
    // The player reads the panel, and the field beside it, which the dialog must not hide either.
    dialog_subjects = FieldAndCounters();
    dialog_subjects.push_back(TutorialSubject::Rectangle(*panel));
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
  const auto subjects = [this, lock] {
    std::vector<TutorialSubject> in_sight = FieldAndCounters();
    in_sight.push_back(lock);
    return in_sight;
  };
  OpenDialog(step, 0, subjects, [mask] { mask->Destroy(); });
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
                                Subjects subjects, Action before_next) {
  Present([this, step, background_fade, subjects, before_next](Action done) {
    dialog_subjects = subjects ? subjects() : std::vector<TutorialSubject>{};
    const Action go_on = Guard([this, before_next, done] {
      if (before_next) before_next();
      StartTutorial();
      done();
    });
    TutorialHelper::StartDialog(base_scene, go_on, step.multi_language(), step.dialog_position,
                                background_fade);
  });
}

// The card just played is in the air, or takes off later in this frame, and would fly over the
// guide and the dark; a card turning over is not yet what she talks about. She waits for the
// cards to come to rest, and for the dialog before, which she would talk over.
void TutorialSystem::Present(Opening open) {
  ++dialogs_to_come;
  ShowCues();
  solitaire_board->rest->WhenAtRest("dialog " + std::to_string(dialogs_opened + dialogs_to_come),
                                    Guard([this, open] { Open(open); }));
}

void TutorialSystem::Open(const Opening& open) {
  --dialogs_to_come;
  // A level that is won meanwhile still hears her out: its end waits for her.
  if (left) return;
  ++dialogs_opened;
  standing = solitaire_board->rest->Hold();
  ShowCues();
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
    placed_over = solitaire_board->node().WorldPosition();
    // Its arrow keeps clear of the cards, and the dialog of the arrow.
    std::vector<TutorialSubject> cards = Field();
    for (const Ref<Poker>& poker : named) {
      if (poker) cards.push_back(TutorialSubject::Card(*poker));
    }
    std::vector<TutorialSubject> subjects = dialog_subjects;
    if (auto arrow = TurnArrowClear(overlay->node(), cards)) subjects.push_back(std::move(*arrow));
    // Once a dialog of the lesson has had to shrink, the guide's words keep that size.
    guide_scale = PlaceClear(*dialog, wanted_place, subjects, guide_scale);
    cues.SetMessageScale(guide_scale);
  }
}

void TutorialSystem::OnUpdate() {
  if (standing && placed_dialog &&
      (placed_dialog->Parent()->LocalRect().Size() != placed_in ||
       solitaire_board->node().WorldPosition() != placed_over)) {
    PlaceDialog();
  }
  PlayKeptTap();
}

void TutorialSystem::Dismissed() {
  standing.reset();
  dialog_subjects.clear();
  named.clear();
  ShowCues();
}

// The message and the hands stay out of sight while a dialog stands or waits, and while the next
// step waits: they are about the board before the move.
void TutorialSystem::ShowCues() { cues.SetShown(!Presenting() && steps_due == 0); }

bool TutorialSystem::KeepTap(const Object& tapped, Action replay) {
  if (!KeepsTaps() && kept_taps.empty()) return false;
  // A second tap on what is kept would play nothing more.
  if (std::ranges::count(kept_taps, tapped.InstanceId(), &KeptTap::tapped) == 0) {
    kept_taps.push_back({tapped.InstanceId(), std::move(replay)});
  }
  return true;
}

bool TutorialSystem::KeepsTaps() const {
  if (left || !IsRunning()) return false;
  if (dialogs_to_come > 0) return true;
  // A step that shows nothing, such as one that listens for a draw, lets the player play on. One
  // that forbids drawing is over at once, and the player meets the step after it: a second draw
  // would otherwise be taken for the move that step asks for.
  const TutorialConfig* next = script.NextPast(disable_hand_type);
  return next && DisplayOf(next->tutorial_type) && solitaire_board->rest->IsWaitingFor(kNextStep);
}

// One a frame, each once the one before has been played, as the player's own taps would be.
void TutorialSystem::PlayKeptTap() {
  if (kept_taps.empty() || KeepsTaps() || standing) return;
  if (left || !IsRunning()) return kept_taps.clear();
  // Whatever would catch the player's own tap holds a kept one back too, a tip over the board
  // among them.
  const DisableSystem& blocks = *solitaire_board->disable_system;
  if (!base_scene->GetGraphicRaycaster() || !blocks.AvailableDesk() || !blocks.AvailableHand() ||
      TutorialHelper::IsShowing(*base_scene)) {
    return;
  }
  const Action replay = std::move(kept_taps.front().replay);
  kept_taps.pop_front();
  replay();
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
  if (standing) {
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
