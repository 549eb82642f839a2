#include <fmt/format.h>

#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "flow/hub/bet_toast.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/level_entry.h"
#include "flow/my_quindle_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "liveops/store/my_store_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

void AddCostRow(const BoosterConfig& cost, const Ref<Node>& rows) {
  auto blueprint = LoaderHelper::TryGetAsset<Template>("reward_chapter_" + cost.booster + "_ui");
  if (!blueprint) blueprint = LoaderHelper::GetAsset<Template>("reward_chapter_booster_ui");
  const Ref<Node> row = Instantiate(blueprint, rows);
  UIExtensions::SetImage(*row, "icon", "icon_" + cost.booster + ".png");
  UIExtensions::SetText(*row, "number_label", StringExtension::ToLongString(cost.number));
  if (const auto remain = row->TryFind<Text>("icon/remain_label")) {
    const std::int64_t left = MyBoosterHelper::GetBoosterNumber(cost.booster) - cost.number;
    remain->SetText("x" + StringExtension::ToLongString(left));
    remain->node().SetActive(left > 0);
  }
}

void PayAndPlay(const std::vector<BoosterConfig>& cost) {
  if (!MyBoosterHelper::HasBooster(cost)) return MyStoreHelper::ShowStore(false);
  MyQuindleHelper::JoinPlayLevelStart(LevelEntry::Bet(), [cost] {
    for (const BoosterConfig& row : cost)
      MyBoosterHelper::UseBoosterSilence(row.booster, row.number);
  });
}

}  // namespace

void ChapterScene::UpdatePlayUI() {
  if (const Ref<Node> bet_button = node().Find(HubPaths::kBetButton)) {
    bet_button->SetActive(chapter_config.play_bet_available);
    SetText(std::string(HubPaths::kBetButton) + "/label", fmt::format("x{}", LevelEntry::Bet()));
  }

  const Ref<Node> rows = node().Find(std::string(HubPaths::kPlayButton) + "/play_boosters");
  if (!rows) return;
  rows->DestroyChildren();
  for (const BoosterConfig& cost : LevelEntry::Cost(chapter_config)) {
    if (rows->ChildCount() > 0) Instantiate("reward_chapter_split", rows);
    AddCostRow(cost, rows);
  }
  Layout::RebuildNow(*rows);
}

void ChapterScene::OnPlayClick() {
  MySolitaireHelper::PlayLevel(chapter_config,
                               [this] { PayAndPlay(LevelEntry::Cost(chapter_config)); });
}

void ChapterScene::OnBetClick() {
  LevelEntry::RaiseBet();
  InstantiateToastMessage(Localize(fmt::format("play_level_bet_{}", LevelEntry::Bet())));
  MyAudioHelper::PlaySound("button_bet");
  UpdatePlayUI();
}

void ChapterScene::InstantiateToastMessage(const std::string& message) {
  toast_message_play_bet_ui = ShowBetToast(*this, message, toast_message_play_bet_ui);
}

}  // namespace Quindle
