/*
 * Grants a won level's earnings and presents them in a panel. StartResult records the winnings
 * first, then readies the panel and starts Present, which reveals the parts in turn and binds the
 * buttons last. From there the player leaves directly or watches a video for extra coins. Both
 * ways out take the callback from `on_leave` and empty it, which keeps it from being called twice.
 */
#include "flow/scenes/level_completed_scene.h"

#include <fmt/format.h>

#include "data/game_data_helper.h"
#include "engine/clips/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/wheel/my_wheel_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_particle_system_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_scene_manager.h"
#include "services/adverts/my_video_helper.h"
#include "solitaire/configs/solitaire_result.h"
#include "solitaire/configs/solitaire_start.h"

namespace Quindle {
namespace {

constexpr const char* kRows = "layouts";
constexpr const char* kTitle = "title_bg";
constexpr const char* kDescription = "description_label";
constexpr const char* kNextButton = "buttons/next_btn";
constexpr const char* kWatchButton = "buttons/watch_btn";

// Just above the top of the screen.
constexpr Vec2 kRibbonsPosition{0, 8.64f};

constexpr float kPanelTime = 0.5f;
constexpr float kCountTime = 1.7f;
constexpr float kButtonsTime = 0.15f;
// Coins, stars and slots together make three rows and get the narrow spacing; coins and stars
// alone get the wide one.
constexpr int kRowsThatCrowd = 3;
constexpr float kWideSpacing = 60;
constexpr float kCrowdedSpacing = 20;

constexpr int kVideoBonus = 1000;
constexpr float kBonusCountTime = 0.85f;
constexpr float kBonusReadingTime = 0.5f;

std::vector<BoosterConfig> Winnings(const SolitaireStart& start, const SolitaireResult& result) {
  std::vector<BoosterConfig> rows;
  // A dice level pays one dice in place of coins and stars. Slots are added to either kind, but
  // only when some were won, so the list has one to three rows.
  if (start.dice_available) {
    rows.emplace_back(MyConstHelper::kBoosterDice, 1);
  } else {
    rows.emplace_back(MyConstHelper::kBoosterCoins, result.booster_coins);
    rows.emplace_back("level_star", result.level_star);
  }
  if (result.booster_slot > 0) rows.emplace_back(MyConstHelper::kBoosterSlots, result.booster_slot);
  return rows;
}

Asset<Template> RowTemplate(const std::string& booster, int bet) {
  // A template made for this bet wins over the general one. For level_star at bet 2,
  // level_result_level_star_bet_2_ui is tried before level_result_level_star_ui.
  auto own =
      LoaderHelper::TryGetAsset<Template>(fmt::format("level_result_{}_bet_{}_ui", booster, bet));
  return own ? own : LoaderHelper::GetAsset<Template>(fmt::format("level_result_{}_ui", booster));
}

}  // namespace

REGISTER_COMPONENT(LevelCompletedScene);

Ref<LevelCompletedScene> LevelCompletedScene::Open() {
  return MySceneManager::GetDefault().Popup<LevelCompletedScene>("scenes/level_completed_scene",
                                                                 nullptr);
}

void LevelCompletedScene::StartResult(const SolitaireStart& solitaire_start,
                                      const SolitaireResult& solitaire_result, Action callback) {
  rows = Winnings(solitaire_start, solitaire_result);
  MyBoosterHelper::RecordBoosters(rows, true);
  // Has to be set before TakePanel, which names the fallback panel by the bet, and before
  // CountRows, which chooses row templates by it.
  play_bet = solitaire_start.play_bet;
  coins = solitaire_result.booster_coins;
  on_leave = std::move(callback);

  TakePanel(solitaire_result.level_completed_prefab);
  PreparePanel();
  MyParticleSystemHelper::Instantiate("fx_ribbons", node(), kRibbonsPosition, GetLayer() + 1);
  StartRoutine(Present());
}

void LevelCompletedScene::TakePanel(const Ref<Node>& board_panel) {
  const Ref<Node> place = node().Find("normal_canvas/bg");
  panel =
      board_panel ? board_panel : Instantiate(fmt::format("level_result_{}_ui", play_bet), place);
  // Keeping the world transform lets a panel handed over by the board stay where it is on the
  // screen while its parent changes.
  panel->SetParent(place, Keep::kWorld);
  panel->SetAsFirstSibling();
  if (const auto figure = panel->InChildren<ClipPlayer>()) figure->Play("animation", false);
}

void LevelCompletedScene::PreparePanel() {
  UIExtensions::SetText(*panel, kDescription, Localize("level_completed_description"));
  UIExtensions::SetText(*panel, "title_bg/label", Localize("level_completed_title"));
  // Rows already in the panel are cleared, since CountRows adds one for each winning.
  panel->Find(kRows)->DestroyChildren();
  for (const char* path : {kRows, kTitle, kDescription, kNextButton, kWatchButton}) {
    // Scaled to nothing rather than hidden, so that Present can pop each part in later. Whether a
    // part is active stays a separate matter, settled below for the video offer.
    panel->Find(path)->SetLocalScale(0);
  }
  // Two offers of a video in a row would be one too many.
  const bool wheel_video_next = MyWheelHelper::Available() && MyVideoHelper::WheelAvailable();
  UIExtensions::SetShown(*panel, kWatchButton,
                         MyVideoHelper::GameOverAvailable() && !wheel_video_next);
  // The description belongs to the video offer, so this has to follow the line that shows or hides
  // the watch button.
  UIExtensions::SetShown(*panel, kDescription, panel->Find(kWatchButton)->IsActive());
}

Routine LevelCompletedScene::Present() {
  // Held until the routine ends, so input stays locked through all three waits, 2.35 seconds in
  // total, and is released once the buttons are bound.
  const InputLock lock(*this);
  co_await Seconds(kPanelTime);
  for (const char* path : {kRows, kTitle}) TransformExtension::PopIn(*panel->Find(path));
  CountRows();
  co_await Seconds(kCountTime);
  for (const char* path : {kDescription, kNextButton, kWatchButton}) {
    TransformExtension::PopIn(*panel->Find(path));
  }
  co_await Seconds(kButtonsTime);
  BindButtons();
}

void LevelCompletedScene::CountRows() {
  const auto list = panel->Find<LinearLayoutGroup>(kRows);
  list->spacing = std::ssize(rows) < kRowsThatCrowd ? kWideSpacing : kCrowdedSpacing;
  for (const BoosterConfig& row : rows) {
    const auto number =
        Instantiate(RowTemplate(row.booster, play_bet), list->node())->Find<Text>("number");
    UIExtensions::DOText(*number, 0, row.number, kCountTime);
    if (row.booster != MyConstHelper::kBoosterCoins) continue;
    // Remembered for PayVideoBonus, which counts this same number further up. A dice level has no
    // coin row, so the label stays null.
    coins_label = number;
    MyAudioHelper::PlaySound("coin_loop_1");
  }
  Layout::RebuildNow(list->node());
}

void LevelCompletedScene::BindButtons() {
  // The escape key and the next button share one action, and neither has it before the
  // presentation is over.
  on_esc_click = [this] { Leave(); };
  panel->Find<Button>(kNextButton)->on_click.Add(this, on_esc_click);
  panel->Find<Button>(kWatchButton)->on_click.Add(this, [this] {
    // An empty `on_leave` means that the player has already chosen, so no video is started.
    if (!on_leave) return;
    MyVideoHelper::ShowGameOverVideo(Guard([this](bool completed) {
      // A video broken off pays nothing and leaves the buttons as they were, so the player can try
      // again or leave.
      if (completed) StartRoutine(PayVideoBonus());
    }));
  });
}

Routine LevelCompletedScene::PayVideoBonus() {
  // Taking the callback here leaves escape and the next button nothing to call while the bonus
  // counts up. Clearing the watch button's clicks keeps a second video from being started.
  const Action leave = std::exchange(on_leave, nullptr);
  panel->Find<Button>(kWatchButton)->on_click.Clear();
  MyAudioHelper::PlaySound("coin_loop_2");
  MyBoosterHelper::RecordBooster(MyConstHelper::kBoosterCoins, kVideoBonus, 0, true);
  // Saved before the count begins, so that the bonus does not depend on the animation being seen
  // to its end.
  GameDataHelper::Get().Save();
  // Counts on from the level's own coins, for example from 4000 to 5000. Without a coin label the
  // bonus is still granted, only not shown.
  if (coins_label) UIExtensions::DOText(*coins_label, coins, coins + kVideoBonus, kBonusCountTime);
  co_await Seconds(kBonusCountTime + kBonusReadingTime);
  Call(leave);
}

// The member is emptied before the callback runs, so a second press, even from within it, finds
// nothing left to call.
void LevelCompletedScene::Leave() { Call(std::exchange(on_leave, nullptr)); }

}  // namespace Quindle
