/*
 * Looks the key up in its region's table on each call, so a Refresh after Clear picks up new
 * texts.
 */
#include "framework/localization/ui_localization.h"

#include "framework/localization/localization_helper.h"

namespace Lumbrix {

void UILocalization::SetKey(std::string value) {
  key = std::move(value);
  Refresh();
}

std::string UILocalization::LocalizedText() const {
  return LocalizationHelper::Get(path).GetString(key);
}

}  // namespace Lumbrix
