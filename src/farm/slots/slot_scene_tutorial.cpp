#include "data/quindle_player_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "farm/slots/leaderboard/leaderboard_view.h"
#include "farm/slots/slot_player_row.h"
#include "farm/slots/slot_scene.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {
namespace {

constexpr float kTutorialDelay = 0.5f;
constexpr Vec2 kDialogInMiddle{0, 150};
constexpr Vec2 kDialogOnMachine{-350, 0};
constexpr Vec2 kDialogOverRow{-350, 150};  // keeps its button clear of the arrow beside the row
constexpr Vec2 kArrowOutOfSight{0, 2000};
// Beside the player's row or name rather than above them, where they would hide a rival's name, and
// out of the way of the guide's words.
constexpr Vec2 kArrowBeside{0, 0};

}  // namespace

// Each step starts the next. They all end with the screen, and then call nothing.
void SlotScene::StartTutorial() {
  MyStackHelper::DelayRunning(kTutorialDelay, Guard([this] {
                                TutorialHelper::StartHightLight(
                                    booster_slots, Localize("spin_slot_message_1"), kDialogInMiddle,
                                    Direction::kRight, Vec2(0), [this] { TeachSpin(); });
                              }));
}

void SlotScene::TeachSpin() {
  spin_tutorial = true;
  TutorialHelper::StartButtonTutorial(btn_spin, Localize("spin_slot_message_2"), kDialogInMiddle,
                                      Direction::kUp, Vec2(0), nullptr,
                                      TutorialHelper::kRectangleMask);
  spin_completed.Add(this, [this] {
    spin_completed.Clear();
    TeachLeaderboard();
  });
}

void SlotScene::TeachLeaderboard() {
  const Action show_room = [this] {
    TutorialHelper::StartHightLight(slots_players->node(), Localize("spin_slot_message_4"),
                                    kDialogOnMachine, Direction::kUp, kArrowOutOfSight,
                                    [this] { TeachName(); });
  };
  const Ref<Node> row = slots_players->MainPlayer();
  if (!row) return;
  TutorialHelper::StartHightLight(row, Localize("spin_slot_message_3"), kDialogOverRow,
                                  Direction::kLeft, kArrowBeside, show_room);
}

void SlotScene::TeachName() {
  // Above the bet button lies the win of the spin just made, so the guide says it from the machine.
  const Action mention_bets = [this] {
    TutorialHelper::StartHightLight(btn_bet, Localize("slots_btn_bet_message_2"), kDialogOnMachine,
                                    Direction::kUp, kArrowOutOfSight, nullptr);
  };
  const Ref<Node> row = slots_players->MainPlayer();
  if (!row || !QuindlePlayerHelper::PlayerNameEmpty()) return mention_bets();
  TutorialHelper::StartInputTutorial(row->Get<SlotPlayerRow>()->NameField(),
                                     Localize("spin_slot_message_5"), kDialogOverRow,
                                     Direction::kLeft, kArrowBeside, mention_bets);
}

}  // namespace Quindle
