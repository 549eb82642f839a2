/*
 * Passes the localized text through StringExtension::Format without arguments before it becomes
 * the content; without a UIRoundLabel nothing changes.
 */
#include "framework/localization/localization_round_label.h"

#include "framework/extensions/string_extension.h"
#include "framework/ui/ui_round_label.h"

namespace Lumbrix {

REGISTER_COMPONENT(LocalizationRoundLabel);

void LocalizationRoundLabel::Refresh() {
  if (const Ref<UIRoundLabel> label = node().InChildren<UIRoundLabel>()) {
    label->SetContent(StringExtension::Format(LocalizedText()));
  }
}

}  // namespace Lumbrix
