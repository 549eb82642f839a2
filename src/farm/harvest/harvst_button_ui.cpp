/*
 * Keeps the crop bed's button in step with the harvest clock. StartCountdown fixes `coins` and
 * runs a routine that redraws the sign and the plants about once a second until nothing is left. A
 * tap asks the clock again and either hands over `coins` or shows the time that remains.
 */
#include "farm/harvest/harvst_button_ui.h"

#include "engine/engine.h"
#include "farm/harvest/crop_growth.h"
#include "farm/harvest/my_booster_harvst_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/time_span_exrensions.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {
namespace {

constexpr Vec2 kTipOffset{0, 50};

}  // namespace

REGISTER_COMPONENT(HarvstButtonUI);

void HarvstButtonUI::OnCreated() {
  node().SetActive(MyBoosterHarvstHelper::IsHarvstAvailable());
  UIExtensions::OnClick(*this, ".", [this] { OnTap(); });
}

void HarvstButtonUI::StartCountdown() {
  coins = MyBoosterHarvstHelper::HarvstCoinsSpeed();
  UIExtensions::SetText(node(), "collecting/title", StringExtension::ToLongString(coins));
  countdown.Stop();
  countdown = StartRoutine(CountDown());
}

Routine HarvstButtonUI::CountDown() {
  while (true) {
    const TimeSpan left = MyBoosterHarvstHelper::HarvestTimeSpan();
    ShowTimeLeft(left);
    // Tested after drawing, so the ready state is shown before the routine ends. Only
    // StartCountdown gets it going again.
    if (left == TimeSpan()) co_return;
    co_await Seconds(1);
  }
}

void HarvstButtonUI::ShowTimeLeft(TimeSpan left) {
  const bool ready = left == TimeSpan();
  UIExtensions::SetShown(node(), "normal", !ready);
  UIExtensions::SetShown(node(), "collecting", ready);
  UIExtensions::SetText(node(), "normal/remain_label", TimeSpanExrensions::ToLongString(left));

  // With 15 minutes of the hour left, `to_go` is 0.25 and the plants are told 0.75.
  const double to_go = left.TotalSeconds() / MyBoosterHarvstHelper::kGrowingTime.TotalSeconds();
  node().Broadcast(&CropGrowth::ShowRipeness, static_cast<float>(1 - to_go));
}

void HarvstButtonUI::OnTap() {
  const TimeSpan left = MyBoosterHarvstHelper::HarvestTimeSpan();
  if (left == TimeSpan()) {
    MyBoosterHarvstHelper::StartHarvst(coins);
    // If a popup opened, nothing is collected yet: the new routine finds zero left and ends after
    // one drawing.
    return StartCountdown();
  }
  const std::string time = StringExtension::ToNumbersMinutes(left.TotalMinutes());
  MyEffectHelper::CreateMessage(node(), Localize("map_harvest_tip", time), "message_label_ui",
                                kTipOffset);
}

}  // namespace Quindle
