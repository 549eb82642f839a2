#include "solitaire/tutorial/tutorial_system.h"

#include "engine/engine.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/ui_canvas.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"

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
  soft_tip_timer.Kill();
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
  OpenDialog(step, 0);
}

void TutorialSystem::PointAtPlayableCard(const TutorialConfig& step) {
  cues.StartMessage(step.multi_language(), step.dialog_position);
  const std::vector<Ref<Poker>> playable = PlayableCards();
  if (!playable.empty()) cues.PointAtCard(playable.front()->card_config);
}

void TutorialSystem::LightPlayableCards(const TutorialConfig& step) {
  cues.StartMessage(step.multi_language(), step.dialog_position);
  for (const Ref<Poker>& poker : PlayableCards()) cues.LightCard(poker->card_config);
}

void TutorialSystem::PointAtDrawPile(const TutorialConfig& step) {
  cues.StartMessage(step.multi_language(), step.dialog_position);
  cues.PointAtDrawPile(solitaire_board->left_hand_system->node());
}

void TutorialSystem::LiftNamedCards(const TutorialConfig& step) {
  std::vector<Ref<Poker>> lifted = solitaire_board->desk_pokers;
  std::erase_if(lifted, [&](const Ref<Poker>& poker) {
    return poker->card_config.content != step.tutorial_target;
  });
  for (const Ref<Poker>& poker : lifted) poker->UpdateZIndex(kOverDialogOrder);
  cues.RemoveMessage();
  OpenDialog(step, kDarkBackground, [lifted] {
    for (const Ref<Poker>& poker : lifted) poker->UpdateZIndex(poker->card_config.sorting_order);
  });
}

void TutorialSystem::LightRewardPanel(const TutorialConfig& step) {
  cues.RemoveMessage();
  const Ref<Node> panel = solitaire_board->reward_system->node().Find("star_bk");
  if (!panel) return;
  TutorialHelper::StartHightLight(panel, step.multi_language(), step.dialog_position,
                                  Direction::kDown, kRewardArrowOffset,
                                  Guard([this] { StartTutorial(); }));
}

void TutorialSystem::LightFirstLock(const TutorialConfig& step) {
  const auto& locks = solitaire_board->solitaire_start.level_config.locks;
  if (locks.empty()) return OpenDialog(step, 0);
  const Vec2 center = node().LocalToWorld(locks.front().position) * kPixelsPerUnit;
  const Ref<Node> mask = TutorialHelper::StartHightLight(node(), center, kLockHoleSize);
  OpenDialog(step, 0, [mask] { mask->Destroy(); });
}

Routine TutorialSystem::UpdateHandPoker(Ref<Poker> hand_poker) {
  co_await Seconds(kWatchDelay);
  if (solitaire_board->game_state == GameState::kOver) co_return;
  const std::optional<TutorialConfig> step = script.TakeWatched(hand_poker->card_config.content);
  if (!step) co_return;
  cues.DestorySteps();
  Chime(*step);
  cues.PointAtCard(hand_poker->card_config);
  OpenDialog(*step, 0);
}

void TutorialSystem::OpenDialog(const TutorialConfig& step, float background_fade,
                                Action before_next) {
  const Action go_on = Guard([this, before_next] {
    if (before_next) before_next();
    StartTutorial();
  });
  TutorialHelper::StartDialog(base_scene, go_on, step.multi_language(), step.dialog_position,
                              background_fade);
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
