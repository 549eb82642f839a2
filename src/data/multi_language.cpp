/*
 * Tries the wanted languages in order of preference, so a later pair in the player's language
 * beats an earlier one in English.
 */
#include "data/multi_language.h"

#include "framework/localization/localization_helper.h"

namespace Quindle {

std::string MultiLanguage::multi_language() const {
  if (multi_languages.empty()) return "";
  for (const std::string& wanted : {Localize("language"), std::string("英语")}) {
    for (const auto& [language, text] : multi_languages) {
      if (language == wanted) return text;
    }
  }
  return multi_languages.front().second;
}

}  // namespace Quindle
