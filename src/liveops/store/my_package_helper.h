#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "farm/boosters/booster_config.h"

namespace Quindle {

// The package string, which carries a product's boosters from the card that sold it, through the
// purchase service, to the handler that grants them. It is Base64 of a JSON array.
class MyPackageHelper {
 public:
  static std::string BoostersToString(const std::vector<BoosterConfig>& boosters);
  // Absent for a text that is not a package string.
  static std::optional<std::vector<BoosterConfig>> StringToBoosters(std::string_view content);
};

}  // namespace Quindle
