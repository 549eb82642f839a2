// The popup queue's steps that teach the hub's play and bet buttons.

#include "data/my_statistics_helper.h"
#include "engine/ui/button.h"
#include "farm/boosters/my_booster_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/level_entry.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/localization/localization_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// Only a token for the queue. Unlike the bet tutorial, this one keeps no flag of its own.
constexpr const char* kPlayTutorial = "play_btn_tutorial";
constexpr float kPlayTutorialDelay = 0.25f;

// Both the queue's token and the flag that says it has been seen.
constexpr const char* kBetTutorial = "bet_btn_tutorial";
constexpr float kBetTutorialPause = 0.5f;

// Gives null when there is no hub, no such button, or the button is inactive, so callers need a
// single test.
Ref<Button> VisibleButton(const Ref<ChapterScene>& hub, const char* path) {
  const Ref<Button> button = hub ? hub->node().Find<Button>(path) : nullptr;
  return button && button->node().IsActive() ? button : nullptr;
}

}  // namespace

bool MySolitaireHelper::StartTutorialPlay(const ChapterConfig&) {
  const Ref<ChapterScene> hub = ChapterScene::Find();
  const auto chapter = GetPlayChapterConfig();
  // Due only while the play chapter has chapter_dex 0 and its play_level is still 0. That progress
  // stands in for a flag: the tutorial can come back until play_level has moved on.
  if (!hub || !chapter || chapter->chapter_dex != 0 || GetChapterData(*chapter).play_level != 0) {
    return false;
  }
  // The only tap it allows would lead to the store, and from there back to the tutorial.
  if (!MyBoosterHelper::HasBooster(LevelEntry::Cost(*chapter))) return false;
  if (const Ref<Button> button = VisibleButton(hub, HubPaths::kPlayButton)) {
    // Taken before the delay, so the queue is already held during that quarter of a second. The
    // callback keeps a copy and passes it on to the tutorial, which releases it at its end.
    const MyStackHelper::Hold token = MyStackHelper::AppendStack(kPlayTutorial);
    MyStackHelper::DelayRunning(kPlayTutorialDelay, button->Guard([button, token] {
      TutorialHelper::StartButtonTutorial(button, Localize("start_tutorial_play_message"), {0, 0},
                                          Direction::kUp, {0, 0}, [token] { token.Release(); })
          ->LingerWhenFinished();
    }));
  }
  return true;
}

bool MySolitaireHelper::BetTutorial(const ChapterConfig& chapter_config) {
  const Ref<Button> button = VisibleButton(ChapterScene::Find(), HubPaths::kBetButton);
  // UpdatePlayUI shows the bet button only where the chapter allows bets, so elsewhere the
  // tutorial stays unseen and can still come later.
  if (!button || MyStatisticsHelper::GetBool(kBetTutorial)) return false;

  const MyStackHelper::Hold token = MyStackHelper::AppendStack(kBetTutorial);
  MyStackHelper::DelayRunning(kBetTutorialPause);
  // Runs when the tutorial is done. The flag is set here and not at the start, so a tutorial
  // broken off halfway does not count as seen.
  const Action finish = [chapter_config, token] {
    MyStackHelper::UpdateStack(kBetTutorialPause);
    token.Release();
    MyStackHelper::UpdateStack(chapter_config);
    MyStatisticsHelper::SetBool(kBetTutorial, true);
  };
  TutorialHelper::StartButtonTutorial(button, Localize("bet_btn_tutorial_message"), {0, 0},
                                      Direction::kUp, {0, 0}, finish, TutorialHelper::kCircleMask,
                                      /*bangding_background=*/true);
  return true;
}

}  // namespace Quindle
