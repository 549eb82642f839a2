/*
 * Turns a locale into one of a fixed set of English language names, and tells whether a name
 * belongs to that set. Both lookups walk the same table, so a new row serves both. What the table
 * does not cover gets the fallback name, which counts as a valid name too.
 */
#include "platform/device.h"

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr char kUnknownLanguage[] = "Unknown";
// The first entry that a locale starts with counts.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"C", "English"},
    {"POSIX", "English"},
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},
    {"nn", "Norwegian"},
    {"no", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

}  // namespace

std::string Device::AppVersion() { return QUINDLE_VERSION; }

std::string Device::LanguageOfLocale(std::string_view locale) {
  for (const auto& [code, name] : kLanguages) {
    // A code counts only when it is the whole locale or is followed by "_", "." or "@". So
    // "zh_CN.UTF-8" fails the three longer Chinese rows and matches "zh", whose mark is at
    // position 2, while "fil_PH" is not taken for "fi", as its first mark is at 3. A locale
    // shorter than the code finds no mark and fails.
    const bool whole_code =
        locale.size() == code.size() || locale.find_first_of("_.@", code.size()) == code.size();
    if (locale.starts_with(code) && whole_code) return std::string(name);
  }
  return kUnknownLanguage;
}

bool Device::IsLanguageName(std::string_view name) {
  return name == kUnknownLanguage || std::ranges::any_of(kLanguages, [name](const auto& language) {
           return language.second == name;
         });
}

}  // namespace Platform
