#include "farm/boosters/dynamic_booster_number_ui.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/extensions/string_extension.h"

namespace Quindle {
namespace {

constexpr double kCountTime = 1.6;
constexpr int kMostTicks = 100;

}  // namespace

REGISTER_COMPONENT(DynamicBoosterNumberUI);

void DynamicBoosterNumberUI::Bind(Fields& fields) {
  BoosterBehaviour::Bind(fields);
  fields("booster_sound", booster_sound)("number_label", number_label);
}

void DynamicBoosterNumberUI::OnCreated() {
  booster_number = StoredCount();
  Follow([this] {
    StopAllRoutines();
    target_number = StoredCount();
    if (target_number > booster_number && node().IsActiveInHierarchy()) {
      StartRoutine(CountUp());
    } else {
      Show(target_number);
    }
  });
}

// Hiding ends the count, which would otherwise stand half way when the label comes back.
void DynamicBoosterNumberUI::OnDisable() { Show(target_number); }

Routine DynamicBoosterNumberUI::CountUp() {
  const std::int64_t gain = target_number - booster_number;
  const std::int64_t step = gain / kMostTicks + 1;
  const std::int64_t ticks = gain / step;
  const std::int64_t start_number = booster_number;
  const double start_time = Time::Now();
  // Ticks are about a frame long, so waiting for each in turn would round the whole count up.
  while (booster_number < target_number) {
    co_await NextFrame();
    const double share = (Time::Now() - start_time) / kCountTime;
    const auto ticks_done = static_cast<std::int64_t>(share * static_cast<double>(ticks));
    Show(ticks_done > ticks ? target_number : start_number + ticks_done * step);
  }
}

void DynamicBoosterNumberUI::Show(std::int64_t number) {
  booster_number = number;
  if (number_label) number_label->SetText(StringExtension::ToLongString(number));
}

}  // namespace Quindle
