#pragma once

#include <string>
#include <vector>

#include "framework/configs/json_config.h"

namespace Lumbrix {

// One language of the list.
struct LanguageItemConfig {
  void Bind(JsonFields& fields) {
    fields("Title", title)("FileName", file_name)("Support", support);
  }

  std::string title;      // as shown to the player
  std::string file_name;  // as in table names and in the preference
  bool support = false;
};

// The languages that the game knows, from "languages.json".
struct LanguageConfig : JsonConfig<LanguageConfig> {
  // The preference that overrides the device's language.
  static constexpr const char* kPreference = "Language";
  static constexpr const char* kFallback = "English";

  // Empty when the file is missing.
  static LanguageConfig GetLanguageConfig();

  void Bind(JsonFields& fields) { fields("Configs", configs); }

  // The language whose tables are used: the chosen one if it is supported, else English.
  std::string GetLanguageFile() const;

  std::vector<LanguageItemConfig> configs;
};

}  // namespace Lumbrix
