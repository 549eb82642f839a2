/*
 * Converts boosters to a package string and back. Reading undoes the steps of writing in reverse,
 * and looks in each item for the keys `booster`, `number` and `minute`.
 */
#include "liveops/store/my_package_helper.h"

#include "framework/extensions/string_extension.h"
#include "framework/json/json_record.h"
#include "framework/lumbrix.h"

namespace Quindle {

std::string MyPackageHelper::BoostersToString(const std::vector<BoosterConfig>& boosters) {
  return StringExtension::TOBase64(ToJson(boosters).Serialize());
}

std::optional<std::vector<BoosterConfig>> MyPackageHelper::StringToBoosters(
    std::string_view content) {
  const std::optional<JsonValue> json =
      JsonValue::Parse(StringExtension::TryFromBase64(content).value_or(""));
  // An empty array passes and gives an empty list, which is not the same as absent.
  if (!json || !json->IsArray()) return std::nullopt;

  std::vector<BoosterConfig> boosters;
  for (const JsonValue& item : json->Items()) {
    std::optional<std::string> booster = item["booster"].AsText();
    // One item without a booster text spoils the whole string, so no partial list gets out.
    if (!booster) return std::nullopt;
    boosters.emplace_back(std::move(*booster), item["number"].AsInt(), item["minute"].AsInt());
  }
  return boosters;
}

}  // namespace Quindle
