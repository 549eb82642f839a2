#include "engine/ui/button.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "farm/slots/my_slots_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {
namespace {

constexpr const char* kToken = "slot_btn_tutorial";
constexpr float kTutorialDelay = 0.7f;
constexpr Vec2 kDialogPosition{100, -220};

bool IsShown(const Ref<Button>& button) { return button && button->node().IsActive(); }

void PointAtButton(const Ref<Button>& button, const ChapterConfig& chapter_config,
                   const MyStackHelper::Hold& token) {
  // A button that is still shown leads on to the slot screen, so the queue has nothing to add.
  const Action finish = [button, chapter_config, token] {
    token.Release();
    if (button && !IsShown(button)) MyStackHelper::UpdateStack(chapter_config);
  };
  if (!IsShown(button)) return finish();
  // Everyone starts a match with the same tokens.
  MyBoosterHelper::ClearBooster(MyConstHelper::kBoosterSlots);
  TutorialHelper::StartButtonTutorial(button, Localize("tutorial_slots_activity"), kDialogPosition,
                                      Direction::kRight, Vec2(0), finish)
      ->LingerWhenFinished();
}

}  // namespace

bool MySlotsHelper::StartTutorial(const ChapterConfig& chapter_config) {
  const Ref<ChapterScene> hub = ChapterScene::Find();
  if (!hub || !UploadAvailable() || TournamentStart()) return false;
  const Ref<Button> button = hub->node().Find<Button>(HubPaths::kSlotButton);
  hub->UpdateSlotUI(true);
  if (!IsShown(button)) return false;
  MyStackHelper::DelayRunning(kTutorialDelay,
                              [button, chapter_config, token = MyStackHelper::AppendStack(kToken)] {
                                PointAtButton(button, chapter_config, token);
                              });
  return true;
}

// The points of a spin that was interrupted, or made offline, would otherwise wait for another
// spin, for which there may be no tokens. On the slot screen a running spin's points are missing as
// well, so this is left to the hub.
void MySlotsHelper::SendMissingPoints(ServerActivityMatchInfo& match) {
  const std::int64_t missing = LocalScore() - match.dice_player->player_score;
  if (missing <= 0 || !ChapterScene::Find()) return;
  match.UploadScore(static_cast<int>(missing));
  UploadScore(0, false);
}

void MySlotsHelper::RefreshHubButton() {
  if (const Ref<ChapterScene> hub = ChapterScene::Find()) hub->UpdateSlotUI(false);
}

}  // namespace Quindle
