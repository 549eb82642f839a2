#pragma once

#include <compare>
#include <optional>
#include <string_view>
#include <vector>

namespace Quindle {

// A dotted version of two to four numbers, compared from the left. A missing number is lower than
// any that is there: 1.2 comes before 1.2.0.
struct Version {
  static std::optional<Version> Parse(std::string_view text);

  auto operator<=>(const Version&) const = default;

  std::vector<unsigned> numbers;
};

}  // namespace Quindle
