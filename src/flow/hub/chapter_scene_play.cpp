/*
 * Draws the hub's play and bet buttons and handles their taps. The price is worked out anew from
 * the bet and the boosters owned, both when the button is drawn and when a level is about to
 * start. A tap on the bet changes the saved bet first, and the toast and the redraw then read it
 * back.
 */
#include <fmt/format.h>

#include "farm/boosters/my_booster_helper.h"
#include "flow/hub/bet_toast.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/level_entry.h"
#include "flow/my_quindle_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/localization/localization_helper.h"
#include "liveops/store/my_store_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

void PayAndPlay(const std::vector<BoosterConfig>& cost) {
  if (!MyBoosterHelper::HasBooster(cost)) return MyStoreHelper::ShowStore(false);
  // The price is copied into the callback, so what is paid is what was checked above, whatever
  // happens to the bet in between.
  MyQuindleHelper::JoinPlayLevelStart(LevelEntry::Bet(), [cost] { LevelEntry::Pay(cost); });
}

}  // namespace

void ChapterScene::UpdatePlayUI() {
  if (const Ref<Node> bet_button = node().Find(HubPaths::kBetButton)) {
    bet_button->SetActive(chapter_config.play_bet_available);
    SetText(std::string(HubPaths::kBetButton) + "/label", fmt::format("x{}", LevelEntry::Bet()));
  }

  const Ref<Node> rows = node().Find(std::string(HubPaths::kPlayButton) + "/play_boosters");
  LevelEntry::ShowCost(LevelEntry::Cost(chapter_config), rows);
}

void ChapterScene::OnPlayClick() {
  MySolitaireHelper::PlayLevel(chapter_config,
                               [this] { PayAndPlay(LevelEntry::Cost(chapter_config)); });
}

void ChapterScene::OnBetClick() {
  LevelEntry::RaiseBet();
  // The text depends on the bet just raised: after a tap at 3 the bet is 1 again and the key is
  // play_level_bet_1.
  InstantiateToastMessage(Localize(fmt::format("play_level_bet_{}", LevelEntry::Bet())));
  MyAudioHelper::PlaySound("button_bet");
  UpdatePlayUI();
}

void ChapterScene::InstantiateToastMessage(const std::string& message) {
  toast_message_play_bet_ui = ShowBetToast(*this, message, toast_message_play_bet_ui);
}

}  // namespace Quindle
