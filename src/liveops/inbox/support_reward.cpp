// What a code from the support team gives.

#include "farm/boosters/my_booster_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "farm/rewards/booster_get_scene.h"
#include "flow/my_quindle_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/inbox/inbox_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// Absent when any of them is malformed. A booster that this version does not know is left out: it
// could be neither shown nor used.
std::optional<std::vector<BoosterConfig>> ReadBoosters(const JsonValue& commoditys) {
  if (!commoditys.IsNull() && !commoditys.IsArray()) return std::nullopt;
  std::vector<BoosterConfig> boosters;
  for (const JsonValue& item : commoditys.Items()) {
    const std::optional<std::string> booster = item["boosterType"].AsText();
    const JsonValue& count = item["count"];
    if (!booster || !(count.IsNull() || count.IsNumber())) return std::nullopt;
    if (!MyBoosterHelper::IsKnown(*booster)) continue;
    const bool timed = *booster == MyConstHelper::kBoosterFreePlay;
    boosters.emplace_back(*booster, count.AsInt(), timed ? item["minute"].ToInt() : 0);
  }
  return boosters;
}

// To the chapter at that place, counted from 1, if there is one. This saves.
bool MoveToChapter(int place) {
  const std::vector<ChapterConfig>& chapters = MySolitaireHelper::chapter_configs();
  if (place < 1 || place > std::ssize(chapters)) return false;
  MySolitaireHelper::DebugChapter(chapters[place - 1].identifier);
  return true;
}

}  // namespace

void InboxHelper::CollectReward(const Message& message, const std::string& code) {
  if (!IsServerMessage(message)) return;
  MarkViewed(message);
  ShowReportBonus(code);
}

void InboxHelper::ShowReportBonus(std::string_view content) {
  GameDataHelper& data = GameDataHelper::Get();
  const JsonValue code = JsonValue::Parse(content).value_or(JsonValue());
  const auto boosters = ReadBoosters(code["commoditys"]);
  if (!boosters) {
    data.Save();
    return;
  }

  const Reward reward = boosters->empty() ? Reward() : Reward::Owe(*boosters);
  const std::string player_id = code["playerId"].AsText().value_or("");
  if (!player_id.empty()) data.UpdatePlayerId(player_id);
  const bool moved = MoveToChapter(code["maxLevel"].AsInt());
  data.Save();

  const Action finish = moved ? &MyQuindleHelper::ResetApplication : Action();
  if (boosters->empty()) return Call(finish);
  MySceneManager::GetDefault()
      .Popup<BoosterGetScene>(BoosterGetScene::kTemplate, SceneEffects::ScaleFadeInEffect,
                              SceneEffects::ScaleFadeOutEffect)
      ->StartBoosters(reward, finish);
}

}  // namespace Quindle
