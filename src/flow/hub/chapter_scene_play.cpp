#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/level_entry.h"
#include "flow/my_quindle_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/ui_canvas.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr const char* kBetToast = "toast_message_play_bet_ui";
constexpr float kToastTextStartX = -140;
constexpr float kToastBandSlideTime = 0.5f;
constexpr float kToastTextSlideTime = 0.6f;
constexpr float kToastStayTime = 0.5f;
constexpr float kToastFoldTime = 0.2f;
constexpr float kToastTextFoldDelay = 0.1f;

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
  if (!MyBoosterHelper::HasBooster(cost)) return;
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
  KillTweens(kBetToast);
  if (toast_message_play_bet_ui) toast_message_play_bet_ui->Destroy();
  Node& canvas = GetUICanvas()->node();
  const Ref<Node> toast = toast_message_play_bet_ui = Instantiate(kBetToast, canvas);

  const Ref<Text> label = toast->InChildren<Text>();
  label->SetText(message);
  Node& text = label->node();
  Node& band = toast->InChildren<Image>()->node();
  text.SetLocalPosition({kToastTextStartX, 0});
  band.SetLocalPosition({-canvas.Size().x, 0});
  Sequence()
      .Append(band.MoveXTo(0, kToastBandSlideTime))
      .Join(text.MoveXTo(0, kToastTextSlideTime))
      .AppendInterval(kToastStayTime)
      .Append(band.ScaleYTo(0, kToastFoldTime))
      .Join(text.ScaleYTo(0, kToastFoldTime).SetDelay(kToastTextFoldDelay))
      .SetId(kBetToast)
      .OnComplete(toast->Guard([toast] { toast->Destroy(); }));
}

}  // namespace Quindle
