/*
 * Runs one dice level from the request to play it to the return to the board. PlayDiceLevel reads
 * the next node's level, takes the entry price and opens the play scene by way of a loading
 * screen. A win moves the saved progress on and leads through the completed screen to the chest
 * popup, while a loss goes straight back to the board. The SolitaireStart built at the beginning
 * travels through these steps and carries the count of nodes cleared before the level.
 */
#include "data/game_data_helper.h"
#include "farm/dice/dice_helper.h"
#include "farm/dice/dice_reward_scene.h"
#include "farm/dice/dice_scene.h"
#include "flow/my_loading_helper.h"
#include "flow/scenes/level_completed_scene.h"
#include "flow/scenes/play_scene.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "solitaire/configs/solitaire_result.h"
#include "solitaire/configs/solitaire_start.h"

namespace Quindle {
namespace {

constexpr int kEntryPrice = 3000;
constexpr int kUndoPrice = 2000;
constexpr int kWildPrice = 3500;
constexpr int kMoreCardsPrice = 3000;

// Absent when the layout is missing, or it or the balance cannot be read.
std::optional<SolitaireStart> ReadLevel(const std::string& id) {
  const std::string stem = "assets/builds/play_dices/levels/" + id;
  const auto layout = LoaderHelper::TryGetText(stem + ".json");
  const auto level = layout ? LevelConfig::Get(*layout, stem + ".json") : std::nullopt;
  const auto balance =
      LevelReturnConfig::Get(LoaderHelper::TryGetText(stem + "_r.json"), stem + "_r.json");
  if (!level || !balance) return std::nullopt;

  SolitaireStart start;
  start.play_level = DiceHelper::GetPlayLevel();
  start.level_config = *level;
  start.level_return_config = *balance;
  start.level_return_config.DisableBoosterCoins();
  start.chapter_config = DiceHelper::GetChapterConfig();
  start.dice_available = true;
  start.step_more_available = start.wild_available = start.undo_available = true;
  start.setting_available = start.streak_available = true;
  return start;
}

// The node and its chest are the player's from this moment, whichever screen is the last they see.
void OnWon(const SolitaireStart& start, const SolitaireResult& result) {
  const int cleared_before = start.play_level;
  // The node won is the start's own count plus 1: with 4 cleared before, node 5 is won and its
  // chest is looked up.
  DiceHelper::SetPlayLevel(cleared_before + 1);
  const auto boosters = DiceHelper::GetRewards(cleared_before + 1);
  const Reward chest = boosters ? Reward::Owe(*boosters) : Reward();

  MyAudioHelper::PlayBackground("game_victory");
  LevelCompletedScene::Open()->StartResult(start, result, [cleared_before, chest] {
    MyLoadingHelper::LoadingScene([cleared_before, chest] {
      // The board is opened first, so that it lies beneath the popup when that closes.
      DiceScene::Open();
      DiceRewardScene::Open()->StartReward(cleared_before, chest);
    });
  });
}

void OnResult(const SolitaireStart& start, const SolitaireResult& result) {
  if (result.level_completed) {
    OnWon(start, result);
  } else {
    // A loss leaves the count alone, so the same node is offered again.
    MyLoadingHelper::LoadingScene(&DiceScene::Open);
  }
  GameDataHelper::Get().Save();
}

void OpenLevel(SolitaireStart start) {
  start.play_level_start = Time::Now();
  MySceneManager::GetDefault()
      .Navigation<PlayScene>(PlayScene::kTemplate)
      ->StartPlay(start.chapter_config, start,
                  [start](const SolitaireResult& result) { OnResult(start, result); });
  GameDataHelper::Get().Save();
}

}  // namespace

ChapterConfig DiceHelper::GetChapterConfig() {
  ChapterConfig chapter;
  chapter.room_bundles_details = {"play_dices.assetbundle"};
  // The board's price tag and the level itself both take their prices from here.
  chapter.level_tickets = kEntryPrice;
  chapter.level_undo = kUndoPrice;
  chapter.level_wild = kWildPrice;
  chapter.level_hand = kMoreCardsPrice;
  return chapter;
}

void DiceHelper::PlayDiceLevel(const Action& pay_entry) {
  const std::optional<SolitaireStart> start = ReadLevel(NextLevelId());
  if (!start || !start->level_config.IsSupportVersion()) {
    return MemoryStringExtensions::ShowAsToast(
        Localize(start ? "message_low_version" : "message_out_of_level"));
  }
  // Paying comes after the level has been read and its version accepted, so a failure there costs
  // nothing. The call is made before this method returns, and a caller that captures its locals by
  // reference depends on that.
  Call(pay_entry);
  MyLoadingHelper::LoadingScene([start = *start] { OpenLevel(start); });
}

}  // namespace Quindle
