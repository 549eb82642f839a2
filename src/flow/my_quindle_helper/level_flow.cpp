/*
 * Carries one level from its start to the return to the hub. A SolitaireStart is filled in before
 * the curtain closes and then travels by copy through the play screen to OnResult, which picks one
 * of four endings: window closed, quit, won or lost. Apart from the closed window, the endings
 * meet again to save, upload and report. A level is counted as played when it starts, except a
 * forced tutorial, which is counted when it is won.
 */
#include "data/my_statistics_helper.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/wheel/my_wheel_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/my_fly_effect_helper.h"
#include "flow/my_loading_helper.h"
#include "flow/my_quindle_helper.h"
#include "flow/my_stack_helper.h"
#include "flow/scenes/level_completed_scene.h"
#include "flow/scenes/level_faild_scene.h"
#include "flow/scenes/play_scene.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "server/synchronize_helper.h"
#include "services/adverts/my_category_player_helper.h"
#include "solitaire/configs/solitaire_result.h"
#include "solitaire/my_jackpot_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

SolitaireStart StartRecord(const LevelFiles& level, int play_bet) {
  // The level supplies the basic record; whether slots are on offer and the jackpot are added
  // here, as they stand at the start.
  SolitaireStart start = level.StartRecord(play_bet);
  start.slots_available = MySlotsHelper::TournamentVisable();
  start.jackpot = MyJackpotHelper::StartJackpot();
  return start;
}

void CountAsPlayed(const SolitaireStart& start) {
  MySolitaireHelper::SetPlayLevel();
  MySolitaireHelper::PlayChapter(start.chapter_config);
}

void ReturnToHub() {
  MyLoadingHelper::LoadingScene([] { ChapterScene::Open(); });
}

void ReturnToHubAfterWin(const ChapterConfig& chapter, int level_star) {
  MyCategoryPlayerHelper::ShowInterstitialAd(chapter);
  MyLoadingHelper::LoadingScene([level_star] {
    const Ref<ChapterScene> hub = ChapterScene::Open();
    hub->PlayBackground();
    hub->StartNumberDefault(level_star);
  });
}

void OnWon(const SolitaireStart& start, const SolitaireResult& result) {
  MySolitaireHelper::LevelOver(start.play_level, result.level_star);
  // The start left this level uncounted, so it is counted now; for other levels that was done
  // before the curtain closed.
  if (start.forcibly_tutorial_level) CountAsPlayed(start);
  MySolitaireHelper::LevelCompleted();
  MyWheelHelper::SetWheelNumber(result.level_star);
  MyFlyEffectHelper::SetLevelStar(result.level_star);
  MyFlyEffectHelper::SetLevelSlot(result.booster_slot);

  MyAudioHelper::PlayBackground("game_victory");
  // bind_front keeps its own copies of the chapter and the stars, so the way back to the hub
  // doesn't rely on the references passed in here.
  LevelCompletedScene::Open()->StartResult(
      start, result, std::bind_front(ReturnToHubAfterWin, start.chapter_config, result.level_star));
  // Last, because it saves: the stars must not be stored without the coins that the screen grants.
  MySolitaireHelper::UpdateChapterConfig(start.chapter_config.identifier, result.level_star);
}

void OnLost(const SolitaireStart& start, const SolitaireResult& result) {
  MySolitaireHelper::LevelOver(start.play_level, result.level_star);
  LevelFaildScene::Open()->StartResult(start, result, ReturnToHub);
}

// The game is closing: what the level failed screen would grant is granted and stored, unseen.
void OnClosedInLevel(const SolitaireStart& start, const SolitaireResult& result) {
  MySolitaireHelper::LevelOver(start.play_level, result.level_star);
  LevelFaildScene::Grant(result);
  GameDataHelper::Get().Save();
}

void OnResult(const SolitaireStart& start, const SolitaireResult& result) {
  // Done before the endings part, so time spent in a level that was quit or closed counts as well.
  MyStatisticsHelper::AppendPlayLevelTime(static_cast<float>(Time::Now() - start.play_level_start));
  // This ending saves for itself and returns, so nothing is uploaded or reported for it.
  if (result.window_closed) return OnClosedInLevel(start, result);
  // Tested before level_completed, so a result with both flags set is a quit: no LevelOver, no
  // result screen and no stars.
  if (result.player_quit) {
    ReturnToHub();
  } else if (result.level_completed) {
    OnWon(start, result);
  } else {
    OnLost(start, result);
  }
  // The result screens have granted the winnings by now.
  GameDataHelper::Get().Save();
  SynchronizeHelper::Get().Upload(false);
  MyQuindleHelper::UploadSolitaireResult(start, result);
}

}  // namespace

void MyQuindleHelper::JoinPlayLevelStart(int play_bet, const Action& pay_entry) {
  JoinPlayLevelStart(MySolitaireHelper::RandomPlayLevel(), play_bet, pay_entry);
}

void MyQuindleHelper::JoinPlayLevelStart(const LevelFiles& level, int play_bet,
                                         const Action& pay_entry) {
  if (const char* obstacle = level.Obstacle()) {
    return MemoryStringExtensions::ShowAsToast(Localize(obstacle));
  }
  Call(pay_entry);
  // Has to come before the curtain. It clears every block on taps, and called later it would also
  // remove the curtain's own lock and let a second tap through.
  MyStackHelper::RestSolitaire();
  const SolitaireStart start = StartRecord(level, play_bet);
  // A forced tutorial comes up again until it is won.
  if (!start.forcibly_tutorial_level) CountAsPlayed(start);

  // The record is copied into the callback, which runs about a second after this function has
  // returned.
  MyLoadingHelper::LoadingScene([start] { OpenPlayScene(start); });
}

void MyQuindleHelper::OpenPlayScene(const SolitaireStart& start) {
  MySceneManager::GetDefault()
      .Navigation<PlayScene>(PlayScene::kTemplate)
      ->StartPlay(MySolitaireHelper::GetDefaultChapterConfig(), start,
                  [start](const SolitaireResult& result) { OnResult(start, result); });
}

}  // namespace Quindle
