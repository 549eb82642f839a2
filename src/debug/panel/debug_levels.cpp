// Levels outside the game's own flow: starting one, winning it at once, and listing their stars.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "debug/panel/debug_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/my_loading_helper.h"
#include "flow/my_stack_helper.h"
#include "flow/scenes/level_completed_scene.h"
#include "flow/scenes/level_faild_scene.h"
#include "flow/scenes/play_scene.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/helpers/log_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "solitaire/my_solitaire_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

// Goes only to normal levels; a tutorial level starts with a jackpot of 0.
constexpr int kJackpot = 1000;

void ReturnToHub(bool restart_music) {
  MyLoadingHelper::LoadingScene([restart_music] {
    const Ref<ChapterScene> hub = ChapterScene::Open();
    if (restart_music) hub->PlayBackground();
  });
}

// PlayLevel binds `start` in advance, so the play screen supplies only the result. A quit skips
// both result screens and goes straight to the hub.
void ShowResult(const SolitaireStart& start, const SolitaireResult& result) {
  if (result.player_quit) return ReturnToHub(false);
  LogHelper::LogFormat("游戏状态：{0}", result.level_completed ? "True" : "False");
  // A win is also what decides on the music: the victory tune below replaces the background music,
  // so the hub has to start its own again. After a loss nothing was replaced here.
  const Action leave = std::bind_front(ReturnToHub, result.level_completed);
  if (!result.level_completed) return LevelFaildScene::Open()->StartResult(start, result, leave);
  MyAudioHelper::PlayBackground("game_victory");
  LevelCompletedScene::Open()->StartResult(start, result, leave);
}

}  // namespace

void DebugHelper::PlayLevel(int play_level, bool tutorial_level,
                            std::function<void(PlayScene&)> callback) {
  MySolitaireHelper::LoadChapterConfigs();
  LevelFiles level = MySolitaireHelper::PlayLevel(play_level, tutorial_level);
  level.chapter_config = MySolitaireHelper::GetDefaultChapterConfig();
  // Stops before the stack is reset and the loading screen opens, so the current screen stays. The
  // callback is not called then.
  if (const char* obstacle = level.Obstacle()) {
    return MemoryStringExtensions::ShowAsToast(Localize(obstacle));
  }
  SolitaireStart start = level.StartRecord(1);
  start.jackpot = tutorial_level ? 0 : kJackpot;

  MyStackHelper::RestSolitaire();
  // The lambda owns its copies of `start` and the callback, so it does not depend on this
  // function's locals.
  MyLoadingHelper::LoadingScene([start, callback = std::move(callback)] {
    const auto scene = MySceneManager::GetDefault().Navigation<PlayScene>(PlayScene::kTemplate);
    scene->StartPlay(start.chapter_config, start, std::bind_front(ShowResult, start));
    // Comes after StartPlay, so the callback gets a screen whose level has already been set going.
    Call(callback, *scene);
  });
}

void SolitaireBoard::DebugLevelCompleted(int level_star) {
  // Together with the next line this lets a level be won only once: a second call finds kOver and
  // returns.
  if (game_state != GameState::kRunning) return;
  game_state = GameState::kOver;
  tutorial_system->LevelQuit();
  SolitaireResult result = MakeResult();
  result.level_completed = true;
  result.remain_hand = left_hand_system->Count();
  result.booster_coins += play_coins_system.extra_coins;
  // Stars are scaled by the bet, and the streak is set to the same number: 3 stars at a bet of 2
  // give 6 for both.
  result.level_star = result.streak_number = level_star * solitaire_start.play_bet;
  RaiseResult(result);
}

// Joins one line per stored level into a single log entry. With no levels stored, only the heading
// is logged.
void MySolitaireHelper::DebugLevelInfo() {
  std::vector<std::string> lines;
  const JsonValue levels = GameDataHelper::Get().GetGroupValue("play_levels", "level_datas");
  for (const auto& [level, stars] : levels.Members()) {
    lines.push_back(fmt::format("第{}关=<color=green>{}</color>颗星", level, stars.ToInt()));
  }
  LogHelper::LogError(fmt::format("当前完成关卡信息：\n{}", fmt::join(lines, "\n")));
}

}  // namespace Quindle
