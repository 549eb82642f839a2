/*
 * Writes an amount into a label, with each subclass supplying the format of a count through
 * CountText.
 */
#include "farm/boosters/number_ui.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/extensions/string_extension.h"

namespace Quindle {

REGISTER_COMPONENT(LongNumberUI);
REGISTER_COMPONENT(XNumberUI);

void NumberUI::UpdateNumberUI(const BoosterConfig& config) {
  const Ref<Text> label = node().InChildren<Text>(Search::kAll);
  if (!label) return;
  // Minutes win over the count: 5 with 30 minutes is written as a duration, and the 5 is not
  // shown.
  label->SetText(config.minute > 0 ? StringExtension::ToNumbersMinutes(config.minute)
                                   : CountText(config.number));
}

std::string LongNumberUI::CountText(std::int64_t number) const {
  return StringExtension::ToLongString(number);
}

std::string XNumberUI::CountText(std::int64_t number) const { return "x" + std::to_string(number); }

}  // namespace Quindle
