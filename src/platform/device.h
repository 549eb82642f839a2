#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Facts about the machine and the app that hold for the whole run.
struct Device {
  // The same on every run with this data folder on this machine.
  std::string unique_id;
  // In English and as one word: "English", "ChineseSimplified", "Unknown".
  std::string system_language = "English";
  // Three letters, such as "NZL"; empty when unknown.
  std::string country;
  std::string name;
  std::string model;
  int memory_megabytes = 0;
  std::string operating_system;
  std::string platform_name = "Linux";
  std::string product_name = "Quindle";
  std::string app_version = AppVersion();
  std::string app_identifier = "com.example.quindle";
  // Where the app came from, and the identifiers of the other apps. A desktop knows none of these.
  std::string installer;
  std::string install_mode = "Unknown";
  std::vector<std::string> installed_packages;

  static std::string AppVersion();
  // The system language for a locale such as "zh_CN.UTF-8".
  static std::string LanguageOfLocale(std::string_view locale);
  // Whether that gives this name for some locale.
  static bool IsLanguageName(std::string_view name);
};

}  // namespace Platform
