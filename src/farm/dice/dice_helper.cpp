/*
 * Keeps the state of one dice event in a single group of the saved game data: its window, the
 * level ids drawn for its nodes, the number of nodes cleared and a tutorial flag. StartTutorial
 * fills that group when a new event is due, and the queries answer from it together with the chest
 * table. The running event is judged by its saved window, so a later change of the table does not
 * move it. The setters only write; saving is a separate step.
 */
#include "farm/dice/dice_helper.h"

#include "data/game_data_helper.h"
#include "engine/ui/button.h"
#include "farm/dice/dice_config.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/extensions/date_time_extensions.h"
#include "framework/helpers/log_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/localization/localization_helper.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr const char* kGroupDice = "_______dice_group";
constexpr const char* kStartTime = "start_time";
constexpr const char* kLimitTime = "limit_time";
constexpr const char* kPlayLevels = "play_levels";
constexpr const char* kPlayLevel = "play_level";
constexpr const char* kPlayRunning = "play_running";

constexpr int kLevelsPerNode = 5;

constexpr const char* kToken = "dice_btn_tutorial";
constexpr float kTutorialDelay = 0.7f;

JsonValue Read(const char* key) { return GameDataHelper::Get().GetGroupValue(kGroupDice, key); }

void Write(const char* key, JsonValue value) {
  GameDataHelper::Get().SetGroupValue(kGroupDice, key, std::move(value));
}

DiceConfig::Window ThisWeeksWindow() {
  const Platform::Clock& clock = GetHost().clock();
  const DateTime utc = clock.UtcNow();
  return DiceConfig::Get().WindowOf(MySystemHelper::Now(), utc.ToLocalTime(clock.zone()) - utc);
}

// Each node has its own few levels to draw from, so the trail gets harder as it goes.
std::string DrawLevelIds() {
  std::string ids;
  for (int node = 0; node < DiceHelper::kNodes; ++node) {
    // Index 0 draws from 1 upwards, index 1 from 6 and index 19 from 96.
    const int first = node * kLevelsPerNode + 1;
    if (node > 0) ids += ',';
    ids += std::to_string(GetHost().random().Range(first, first + kLevelsPerNode));
  }
  return ids;
}

void StartEvent(const DiceConfig::Window& window) {
  // Clearing first drops the last event's progress and tutorial flag, which are not written again
  // here. The level ids are drawn once and kept, so a node that was lost offers the same level
  // next time.
  GameDataHelper::Get().ClearValue(kGroupDice);
  Write(kStartTime, window.start);
  Write(kLimitTime, window.limit);
  Write(kPlayLevels, DrawLevelIds());
  GameDataHelper::Get().Save();
}

void PointAtButton(const Ref<Button>& button, const ChapterConfig& chapter_config,
                   const MyStackHelper::Hold& token) {
  if (!button) return;  // the hub is gone, and the token goes with this call
  if (!button->node().IsActive()) {
    // No tap will come from a hidden button to release the token, so it is let go here before the
    // queue is updated.
    token.Release();
    return MyStackHelper::UpdateStack(chapter_config);
  }
  // The tap leaves for the board; the queue goes on when the hub is next built.
  TutorialHelper::StartButtonTutorial(button, Localize("tutorial_dice_activity"), {0, 0},
                                      Direction::kRight, {0, 0}, [token] { token.Release(); })
      ->LingerWhenFinished();
}

}  // namespace

bool DiceHelper::StartTutorial(const ChapterConfig& chapter_config) {
  // An event still running must not be started again, since StartEvent would wipe its progress.
  if (TimeRunning() || !LevelAvailability(chapter_config)) return false;
  const DiceConfig::Window window = ThisWeeksWindow();
  if (!TimeRunning(window.start, window.limit)) return false;
  StartEvent(window);

  const Ref<ChapterScene> hub = ChapterScene::Find();
  const Ref<Button> button = hub ? hub->node().Find<Button>(HubPaths::kDiceButton) : nullptr;
  // The event is already started and saved, so the answer is true even with no button to point at.
  if (!button) return true;
  hub->UpdateDiceUI();
  MyStackHelper::DelayRunning(kTutorialDelay,
                              [button, chapter_config, token = MyStackHelper::AppendStack(kToken)] {
                                PointAtButton(button, chapter_config, token);
                              });
  return true;
}

bool DiceHelper::TimeRunning() { return TimeRunning(Read(kStartTime).ToDateTime(), Remain()); }

bool DiceHelper::TimeRunning(DateTime start, DateTime limit) {
  const DateTime now = MySystemHelper::Now();
  return start < now && now < limit;
}

bool DiceHelper::LevelAvailability(const ChapterConfig& chapter_config) {
  // The table counts chapters from 1 and ChapterConfig from 0, so a table value of 5 lets in
  // chapter_dex 4 and above.
  return chapter_config.chapter_dex >= DiceConfig::Get().chapter_dex - 1;
}

DateTime DiceHelper::Remain() { return Read(kLimitTime).ToDateTime(); }

int DiceHelper::GetPlayLevel() { return std::clamp(Read(kPlayLevel).AsInt(), 0, kNodes); }

void DiceHelper::SetPlayLevel(int play_level) { Write(kPlayLevel, play_level); }

// Relies on the table listing its chests in rising order of node, as Parse does not sort them.
// With chests at 5, 10 and 20, 19 cleared nodes are not enough and 20 are. A table without chests
// counts as completed, so no node is offered.
bool DiceHelper::LevelCompleted() {
  const std::vector<int> nodes = RewardLevels();
  return GetPlayLevel() >= (nodes.empty() ? 0 : nodes.back());
}

bool DiceHelper::IsPlayTutorial() { return Read(kPlayRunning).AsBool(); }

void DiceHelper::SetPlayTutorial() { Write(kPlayRunning, true); }

std::vector<int> DiceHelper::RewardLevels() {
  std::vector<int> nodes;
  for (const auto& chest : DiceConfig::Get().reward_booster_configs) nodes.push_back(chest.node);
  return nodes;
}

std::optional<std::vector<BoosterConfig>> DiceHelper::GetRewards(int node) {
  for (const auto& chest : DiceConfig::Get().reward_booster_configs) {
    if (chest.node == node) return chest.boosters;
  }
  return std::nullopt;
}

std::string DiceHelper::NextLevelId() {
  // The cleared count doubles as the index into the list: with none cleared, field 0 is the id for
  // node 1.
  return StringExtension::ReadSplitString(Read(kPlayLevels).ToText().value_or(""), GetPlayLevel());
}

void DiceHelper::DebugStartTutorial() {
  // Makes the same checks as StartTutorial, in the same order, but only logs the outcome and
  // starts nothing.
  if (TimeRunning()) {
    return LogHelper::LogWarningFormat("活动正在进行中：{0}",
                                       GameDataHelper::Get().GetValue(kGroupDice).Serialize());
  }
  if (!LevelAvailability(MySolitaireHelper::GetDefaultChapterConfig())) {
    return LogHelper::LogWarning("玩家等级未达到要求，活动无法开启！");
  }
  const auto [start, limit] = ThisWeeksWindow();
  LogHelper::LogWarningFormat("本次活动开启时间{0}，结束时间{1}！",
                              DateTimeExtensions::ToLongDateString2(start),
                              DateTimeExtensions::ToLongDateString2(limit));
  LogHelper::LogWarning(TimeRunning(start, limit) ? "活动应该能正常开启！"
                                                  : "客户端认为该活动无法开启！");
}

void DiceHelper::DebugLevelAvailability() {
  if (!TimeRunning()) return LogHelper::LogWarning("当前活动已经过期啦！！！");
  LogHelper::LogWarning(LevelCompleted() ? "当前活动已经全部完成！！！"
                                         : "当前活动正在进行中！！！");
}

}  // namespace Quindle
