/*
 * Gives the hub's slot button one of its forms and the action that goes with it. Refresh decides
 * between tutorial, reward, running tournament and hidden, in that order, and runs again when the
 * countdown label calls back or a reward has been dealt with. The single click listener runs
 * whatever action the current form has stored, while a booster listener keeps the exclamation mark
 * up to date.
 */
#include "farm/slots/slot_button_ui.h"

#include "data/game_data_helper.h"
#include "engine/ui/button.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "farm/rewards/booster_reward_scene.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/slots/slot_scene.h"
#include "flow/my_loading_helper.h"
#include "flow/scenes/message_box_scene.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/ui_remain_label.h"
#include "server/synchronize_helper.h"

namespace Quindle {

// At the lowest bet a spin costs 10 tokens, so this pays for two.
constexpr int kTokensWorthAVisit = 20;

REGISTER_COMPONENT(SlotButtonUI);

void SlotButtonUI::Bind(Fields& fields) {
  fields("label", label)("exclamation_mark", exclamation_mark);
}

void SlotButtonUI::OnCreated() {
  // A copy, since the action may refresh the button.
  node().Get<Button>()->on_click.Add(this, [this] { Call(Action(on_click)); });
  MyBoosterHelper::AddBoosterListener(MyConstHelper::kBoosterSlots, this,
                                      [this] { MarkIfWorthAVisit(); });
}

void SlotButtonUI::Refresh(bool play_tutorial) {
  // Cleared first, so that a change in tokens cannot switch off the mark of a waiting reward; only
  // the tournament form sets it again.
  marks_tokens = false;
  if (play_tutorial && MySlotsHelper::CurrentServerMatchInfo()) {
    ShowCountdown(false, SlotScene::Open);
  } else if (const std::optional<RewardRank> result = MySlotsHelper::GetRewardRank()) {
    label->SetString(Localize("slot_rewarding"));
    // The result is captured by value, because the tap comes long after this call has returned.
    Show(true, [this, result] { Claim(*result); });
  } else if (MySlotsHelper::TournamentVisable()) {
    ShowCountdown(false, [] { MyLoadingHelper::LoadingScene(SlotScene::Open); });
    // Must be set before the call below, which returns at once without it.
    marks_tokens = true;
    MarkIfWorthAVisit();
  } else {
    Hide();
  }
}

// Needs a current match, whose deadline it reads without a check.
void SlotButtonUI::ShowCountdown(bool attention, Action action) {
  Show(attention, std::move(action));
  label->SetString(MySlotsHelper::CurrentServerMatchInfo()->LocalDeadline(),
                   Guard([this] { Refresh(false); }));
}

void SlotButtonUI::Show(bool attention, Action action) {
  node().SetActive(true);
  exclamation_mark->SetActive(attention);
  on_click = std::move(action);
}

// Tokens won on the hub, from a wheel or the store, bring the mark up at once.
void SlotButtonUI::MarkIfWorthAVisit() {
  if (!marks_tokens) return;
  exclamation_mark->SetActive(
      MyBoosterHelper::HasBooster(MyConstHelper::kBoosterSlots, kTokensWorthAVisit));
}

void SlotButtonUI::Hide() {
  label->SetString("");
  node().SetActive(false);
  // Emptied before the click is invoked below, so that the button's own listener finds no old
  // action to carry out.
  on_click = nullptr;
  // Ends a tutorial that waits for a tap on this button.
  node().Get<Button>()->on_click.Invoke();
}

void SlotButtonUI::Claim(const RewardRank& result) {
  const SlotsRewardConfig* prize = MySlotsHelper::FindReward(result.rank, result.room_size);
  // A rank without a prize takes the other way out, which still has to clear the match's record or
  // the button would offer it for ever.
  if (!prize) return SayOutOfRank(result);

  // One save trades the match's record for the prize, so it can be neither lost nor claimed twice.
  const Reward reward = Reward::Owe(ToDefaultBoosterConfigs(prize->boosters));
  MySlotsHelper::ClearRewardMatch(result.match_id);
  GameDataHelper::Get().Save();
  // A second tap must not claim again while the reward is on show. The result stays readable
  // below, because it belongs to the copy of the action that the click listener is running.
  on_click = nullptr;
  BoosterRewardScene::Open()->StartBoosters(Localize("slots_reward_package_title"),
                                            Localize("slots_reward_package_message", result.rank),
                                            Localize("btn_collect"), reward, {}, Guard([this] {
                                              SynchronizeHelper::Get().Upload(false);
                                              // With the record cleared, this passes over the
                                              // reward and shows the next form.
                                              Refresh(false);
                                            }));
}

void SlotButtonUI::SayOutOfRank(const RewardRank& result) {
  const std::string message = result.rank == RewardRank::kUnlisted
                                  ? Localize("message_slot_unlisted")
                                  : Localize("message_slot_out_rank", result.rank);
  const auto box = MySceneManager::GetDefault().Popup<MessageBoxScene>(MessageBoxScene::kOneButton);
  box->StartMessage(Localize("title_slot_out_rank"), message, Localize("btn_ok"), false,
                    Guard([this, box, match_id = result.match_id](bool) {
                      // The record goes only when the box is answered; until then the result can
                      // be shown again. The match's id is copied into the callback, since the
                      // result will not live that long.
                      MySlotsHelper::ClearRewardMatch(match_id);
                      GameDataHelper::Get().Save();
                      SynchronizeHelper::Get().Upload(false);
                      box->CloseSelf();
                      Refresh(false);
                    }));
}

}  // namespace Quindle
