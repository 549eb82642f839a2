/*
 * Starts the tweens that clear the play screen and grow the result panel out of the reward bag;
 * neither function waits for them. `SlideControlsAway` shifts the piles, buttons and streak bar by
 * an offset from where they stand, so a second call would carry them further. `GrowResultPanel`
 * reads the bag's position at the moment of the call, so a reward panel already on its way out
 * changes the starting point.
 */
#include "solitaire/board/closing_effects.h"

#include "engine/assets/template.h"
#include "framework/extensions/transform_extension.h"
#include "framework/scenes/base_scene.h"
#include "solitaire/obstacles/horizontal_moving_board.h"
#include "solitaire/obstacles/vertical_moving_board.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle::ClosingEffects {
namespace {

struct Exit {
  const char* path;
  float rise;  // in canvas pixels
};

constexpr Exit kButtonExits[] = {
    {"normal_canvas/booster_coins", 300},     {"normal_canvas/booster_undo_btn", -300},
    {"normal_canvas/setting_btn", -300},      {"normal_canvas/give_up_btn", -300},
    {"normal_canvas/booster_step_btn", -500}, {"normal_canvas/wild_btn", -500},
};
constexpr float kStreakBarRise = 300;
constexpr float kRewardPanelEndY = 500;
constexpr Vec2 kPileDrop{0, -3};

constexpr float kBagScale = 0.15f;
constexpr float kOvershootScale = 1.1f;
constexpr float kGrowTime = 0.6f;
constexpr float kSettleTime = 0.15f;
constexpr Vec2 kPanelPosition{0, -450};

void Raise(Node& control, float rise) {
  // A tween still running on the control would fight over its position. The target counts from
  // where the control is now: from y -40, a rise of -300 ends at -340.
  KillTweens(control);
  control.AnchoredMoveYTo(control.AnchoredPosition().y + rise, kSlideTime);
}

}  // namespace

void SlideControlsAway(SolitaireBoard& board) {
  board.left_hand_system->node().MoveBy(kPileDrop, kSlideTime);
  board.right_hand_system->node().MoveBy(kPileDrop, kSlideTime);
  for (const auto& [path, rise] : kButtonExits) {
    if (const Ref<Node> control = board.play_scene->node().TryFind(path)) Raise(*control, rise);
  }
  Raise(board.streak_system->node(), kStreakBarRise);
  board.reward_system->node().AnchoredMoveYTo(kRewardPanelEndY, kSlideTime);
  if (board.horizontal_moving_board) board.horizontal_moving_board->LevelOver();
  if (board.vertical_moving_board) board.vertical_moving_board->LevelOver();
}

Ref<Node> GrowResultPanel(SolitaireBoard& board) {
  const Ref<Node> bag = board.reward_system->node().Find("star_bk/reward_bag");
  // Returns before anything is created or hidden, so a null result means an unchanged screen.
  if (!bag) return nullptr;
  const Ref<Node> panel = Instantiate(
      fmt::format("level_result_{}_ui.prefab", board.solitaire_start.play_bet), board.UINode());
  panel->SetWorldPosition(bag->WorldPosition());
  bag->SetActive(false);
  TransformExtension::DOScale(*panel, kBagScale, kOvershootScale, kGrowTime, 1, kSettleTime);
  // The move lasts as long as growing and settling together, 0.75 seconds, so the panel arrives
  // just as it settles from 1.1 to 1.
  panel->AnchoredMoveTo(kPanelPosition, kGrowTime + kSettleTime);

  for (const char* path :
       {"layouts", "title_bg", "description_label", "buttons/next_btn", "buttons/watch_btn"}) {
    if (const Ref<Node> part = panel->Find(path)) part->SetLocalScale(0.f);
  }
  // Both are in the list above as well, so showing them takes activation and a new scale.
  for (const char* path : {"description_label", "buttons/watch_btn"}) {
    if (const Ref<Node> part = panel->Find(path)) part->SetActive(false);
  }
  return panel;
}

}  // namespace Quindle::ClosingEffects
