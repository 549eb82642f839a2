#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/extensions/string_extension.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// One text table in the player's language: "<region>/<language>.json", a flat object of keys and
// texts. Copies are cheap. Most code needs only `Localize`, below.
class LocalizationHelper {
 public:
  static constexpr const char* kNormalRegions = "normal_regions";

  // The table of a region (empty for the game's own), cached until Clear. A table that is missing
  // is empty and is looked for again next time.
  static LocalizationHelper Get(std::string_view path = kNormalRegions);
  // The table in these bundles, or their English one; not cached.
  static LocalizationHelper Get(const std::vector<std::string>& assetbundles);

  // Forgets the cached tables, after the language or the bundles changed, and fires OnClear.
  static void Clear();
  static Event<>& OnClear();

  // A key that the table lacks is recorded as a miss and gives the default, or else the key itself.
  std::string GetString(std::string_view key, std::string_view default_vault = {}) const;
  bool ContainsKey(std::string_view key) const;
  std::vector<std::string> GetKeys() const;
  // The name of the table's culture, such as "en-US".
  std::string GetCultureInfo() const;

 private:
  struct Table;
  explicit LocalizationHelper(std::string_view text);

  std::shared_ptr<const Table> dictionarys;
};

// The text of a key in the game's table, with its placeholders filled when arguments are given:
// `Localize("numbers_days", 3)`.
template <class... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments) {
  std::string text = LocalizationHelper::Get().GetString(key);
  return sizeof...(arguments) == 0 ? text : StringExtension::Format(text, arguments...);
}

}  // namespace Lumbrix
