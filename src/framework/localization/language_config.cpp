/*
 * Turns the stored preference, or else the device's language, into the name of a text table,
 * accepting only names that the list marks as supported.
 */
#include "framework/localization/language_config.h"

#include "framework/lumbrix.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace Lumbrix {

LanguageConfig LanguageConfig::GetLanguageConfig() {
  return Get("languages.json").value_or(LanguageConfig());
}

std::string LanguageConfig::GetLanguageFile() const {
  const std::string& system = GetHost().device().system_language;
  // The device's "Chinese" becomes "ChineseSimplified" before the lookup; a stored preference is
  // taken as it stands.
  const std::string wanted = GetHost().preferences().GetString(
      kPreference, system == "Chinese" ? "ChineseSimplified" : system);
  for (const LanguageItemConfig& language : configs) {
    if (language.file_name == wanted) return language.support ? wanted : kFallback;
  }
  return kFallback;
}

}  // namespace Lumbrix
