/*
 * Looks the Text up again on each refresh; when there is none, nothing happens.
 */
#include "framework/localization/localization_label.h"

#include "engine/ui/text.h"

namespace Lumbrix {

REGISTER_COMPONENT(LocalizationLabel);

void LocalizationLabel::Refresh() {
  if (const Ref<Text> label = node().InChildren<Text>()) label->SetText(LocalizedText());
}

}  // namespace Lumbrix
