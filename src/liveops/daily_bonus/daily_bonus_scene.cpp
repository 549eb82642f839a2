/*
 * Fills a board of daily rewards around the current day and leads from it to the popup that hands
 * out the boosters. StartDailyReward settles which day is today and sends past, present and coming
 * days to their own update methods, which all fill their slots through FillSlot. The button and
 * `on_esc_click` share one action, which closes the board and passes today's boosters and the
 * caller's callback to the popup.
 */
#include "liveops/daily_bonus/daily_bonus_scene.h"

#include <fmt/format.h>

#include "engine/ui/canvas_group.h"
#include "farm/boosters/booster_number_ui.h"
#include "farm/rewards/booster_get_scene.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/ui_remain_label.h"
#include "liveops/daily_bonus/my_daily_bonus_helper.h"

namespace Quindle {
namespace {

constexpr int kLastDay = MyDailyBonusHelper::kDaysInStreak;
constexpr float kPastDayAlpha = 0.5f;
constexpr const char* kWidgets = "daily_bonus_";
constexpr const char* kPastWidgets = "daily_bonus_before_";

// Takes the mark out of its slot, so that it neither fades with it nor lies under the next one.
void ShowMark(const Ref<Node>& slot, std::string_view name) {
  const Ref<Node> mark = slot ? slot->Find(name) : nullptr;
  if (!mark) return;
  mark->SetActive(true);
  mark->SetParent(slot->Parent(), Keep::kWorld);
}

}  // namespace

REGISTER_COMPONENT(DailyBonusScene);

void DailyBonusScene::StartDailyReward(int daily_reward_dex, int play_daily, Action callback) {
  std::vector<DailyBonusConfig> days = MyDailyBonusHelper::GetRewardSet(daily_reward_dex);
  // The inner clamp finds the last usable day, which is 1 even for an empty list. With 3
  // configured days in a longer streak, a `play_daily` of 9 becomes 3 and 0 becomes 1.
  const int today = std::clamp(play_daily, 1, std::clamp<int>(days.size(), 1, kLastDay));
  // Pads or cuts the list so that each slot has an entry. It comes after the clamp, which needs
  // the configured number of days.
  days.resize(kLastDay);

  for (int day = 1; day < today; ++day) UpdateBeforeDailyUI(day, days[day - 1]);
  UpdateCurrentDailyUI(today, days[today - 1]);
  for (int day = today + 1; day <= kLastDay; ++day) UpdateAfterDailyUI(day, days[day - 1]);

  // The day counts as claimed only in the callback, which saves the boosters along with that. So
  // nothing is owed before, and a board that is never collected simply comes again.
  on_esc_click = [this, boosters = ToDefaultBoosterConfigs(days[today - 1].boosters), callback] {
    // If the board does not close, no popup opens and the callback is not passed on.
    if (!CloseSelf()) return;
    MySceneManager::GetDefault()
        .Popup<BoosterGetScene>(BoosterGetScene::kTemplate)
        ->StartBoosters(boosters, callback);
  };
  OnClick("normal_canvas/bg/btn_green_long", on_esc_click);

  if (const auto countdown = node().Find<UIRemainLabel>("normal_canvas/bg/next_time")) {
    // Counts to the next midnight of the game clock: opened at 18:00, it starts from six hours.
    countdown->SetString(Localize("daily_bonus_next_reward"),
                         MySystemHelper::Now().Date().AddDays(1));
  }
}

void DailyBonusScene::UpdateBeforeDailyUI(int day, const DailyBonusConfig& config) {
  const Ref<Node> slot = FillSlot(day, config, Localize("daily_bonus_day", day), kPastWidgets);
  ShowMark(slot, "ok");
  // The slot is null when the board lacks it or its icon.
  if (slot) slot->GetOrAdd<CanvasGroup>()->alpha = kPastDayAlpha;
}

void DailyBonusScene::UpdateCurrentDailyUI(int day, const DailyBonusConfig& config) {
  // Today uses the same widgets as the coming days and is set apart by its label and mark.
  ShowMark(FillSlot(day, config, Localize("daily_bonus_today"), kWidgets), "today_select");
}

void DailyBonusScene::UpdateAfterDailyUI(int day, const DailyBonusConfig& config) {
  FillSlot(day, config, Localize("daily_bonus_day", day), kWidgets);
}

Ref<Node> DailyBonusScene::FillSlot(int day, const DailyBonusConfig& config, std::string label,
                                    const std::string& widget_family) {
  const Ref<Node> slot = node().Find(fmt::format("normal_canvas/bg/daily_{}", day));
  const Ref<Node> icon = slot ? slot->Find("icon") : nullptr;
  // A slot without an icon counts as absent, so it gets no label, mark or fading either.
  if (!icon) return nullptr;

  UIExtensions::SetText(*slot, "label", std::move(label));
  // Its boosters are not drawn here, but the popup still receives them when this day is today.
  if (day == kLastDay) return slot;  // a surprise
  for (const BoosterConfig& booster : ToDefaultBoosterConfigs(config.boosters)) {
    BoosterNumberUI::CreateRow(booster, icon, widget_family);
  }
  return slot;
}

}  // namespace Quindle
