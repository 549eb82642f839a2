/*
 * Hosts a level: StartPlay creates the board under the scene's node and starts it, then connects
 * the boosters, the buttons and the background around it. The give-up button here and the quit
 * button of the settings popup both lead to StartQuitGameConfirm, which weighs the stakes and
 * picks one of two dialogs. The player's answer goes back to the board as LevelQuit or
 * StartLevelGiveup, and the board's result event carries the outcome to the caller of StartPlay.
 */
#include "flow/scenes/play_scene.h"

#include "engine/engine.h"
#include "farm/boosters/my_const_helper.h"
#include "flow/play/booster_tips.h"
#include "flow/play/play_boosters.h"
#include "flow/scenes/message_box_scene.h"
#include "flow/scenes/play_setting_scene.h"
#include "flow/scenes/quit_game_confirm_scene.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/store/my_store_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {
namespace {

// What giving up now would cost, and what it would leave the player: the coins that cards carry
// count only when the level is won, while the others are granted by the level failed screen.
GiveUpStakes Stakes(const SolitaireBoard& board) {
  const SolitaireStart& start = board.solitaire_start;
  const int extra_coins = board.play_coins_system.extra_coins;
  const int grade = board.streak_system->streak_grade;
  GiveUpStakes stakes;
  // With dice available, the one dice stands in for coins and stars, and no kept coins are
  // reported. The list of losses is then never empty, so such a level always gets the give-up
  // popup.
  if (start.dice_available) {
    stakes.lost.emplace_back(MyConstHelper::kBoosterDice, 1);
  } else {
    // With 300 coins in total, 50 extra, a streak grade of 2 and a bet of 3, the player keeps 300
    // and loses 50 coins and 6 stars. Zero amounts are left out, because an empty list means that
    // nothing is lost.
    stakes.kept_coins = board.play_coins_system.total_coins;
    if (extra_coins > 0) stakes.lost.emplace_back(MyConstHelper::kBoosterCoins, extra_coins);
    if (grade > 0) stakes.lost.emplace_back("level_star", grade * start.play_bet);
  }
  // Independent of the branch above, so slots can be listed beside the dice as well as beside
  // coins and stars.
  if (start.slots_available && grade > 0) {
    stakes.lost.emplace_back(MyConstHelper::kBoosterSlots, board.reward_system->booster_slot);
  }
  return stakes;
}

void AskToQuit(const Ref<SolitaireBoard>& board) {
  const auto box = MySceneManager::GetDefault().Popup<MessageBoxScene>(
      MessageBoxScene::kTwoButtons, SceneEffects::ScaleFadeInEffect,
      SceneEffects::ScaleFadeOutEffect);
  box->StartMessage(Localize("title_quit_game"), Localize("message_quit_game"),
                    Localize("btn_quit_game"), Localize("btn_cancel"),
                    [box, board](const std::string& answer) {
                      box->CloseSelf();
                      // Only the left button quits; the right one and the back key just close the
                      // box. The board is tested when the answer comes, as the level may be gone
                      // by then.
                      if (answer == MessageBoxScene::kLeft && board) board->LevelQuit();
                    });
}

}  // namespace

REGISTER_COMPONENT(PlayScene);

void PlayScene::StartPlay(const ChapterConfig& chapter_config,
                          const SolitaireStart& solitaire_start,
                          std::function<void(const SolitaireResult&)> callback) {
  board = Node::Create("solitaire_board", node())->Add<SolitaireBoard>();
  board->StartPlay(*this, solitaire_start);
  board->solitaire_result_event.Add(std::move(callback));
  // Hands the board to the boosters and the tips, so it has to follow the board's creation.
  WireButtons(solitaire_start);
  CreateBackground(chapter_config);
}

void PlayScene::WireButtons(const SolitaireStart& solitaire_start) {
  const Ref<PlayBoosters> boosters = node().Get<PlayBoosters>();
  boosters->StartBoosters(*board);
  undo_tutorial_changed.Add(boosters.Get(), [boosters] { boosters->OfferFreeUndo(); });
  node().Get<BoosterTips>()->StartTips(*board);

  OnClick("normal_canvas/booster_coins", [] { MyStoreHelper::ShowStore(true); });
  node().Find("normal_canvas/setting_btn")->SetActive(solitaire_start.setting_available);
  OnClick("normal_canvas/setting_btn", [this] {
    MySceneManager::GetDefault()
        .Popup<PlaySettingScene>("scenes/play_setting_scene")
        ->StartPlaySetting(*board);
  });
  // Stricter than StartQuitGameConfirm, which turns away only a level that is over: this button
  // acts in the running state alone.
  OnClick("normal_canvas/give_up_btn", [this] {
    if (board->game_state == GameState::kRunning) StartQuitGameConfirm(*board);
  });
}

void PlayScene::CreateBackground(const ChapterConfig& chapter_config) {
  const Ref<Node> canvas = node().Find("background_canvas");
  const auto background =
      LoaderHelper::GetAsset<Template>(chapter_config.room_bundles_details, "play_background");
  if (canvas && background) Instantiate(background, canvas)->SetAsFirstSibling();
}

void PlayScene::StartQuitGameConfirm(SolitaireBoard& solitaire_board) {
  // A level that is over has its result on the way.
  if (solitaire_board.game_state == GameState::kOver) return;
  const Ref<SolitaireBoard> level = solitaire_board;
  // Worked out once, when the question is put. A level without dice, coins or a streak grade has
  // empty stakes and gets the plain box, while a single kept coin is enough for the other popup.
  const GiveUpStakes stakes = Stakes(*level);
  // Leaving through the plain quit box keeps nothing, so it is offered only when nothing is won.
  if (stakes.lost.empty() && stakes.kept_coins == 0) return AskToQuit(level);
  MySceneManager::GetDefault()
      .Popup<QuitGameConfirmScene>("quit_game_confirm_scene")
      ->StartQuitGameConfirm(stakes, level->Guard([level] { level->StartLevelGiveup(); }));
}

}  // namespace Quindle
