#pragma once

#include <string_view>

namespace Quindle {

// What a card's number string asks of the deal: "18" is that number, "-7" any seven, and "2_5" a
// suit and a rank, of which either may be 0 for any. What is not an integer reads as 0.
struct NumberRule {
  static NumberRule Parse(std::string_view text);
  // Empty, "18", "-7" or "2_5": any other text would be read as 0 without a word.
  static bool IsWellFormed(std::string_view text);

  int number = 0;
  bool from_parts = false;  // `suit` and `rank` hold, not `number`
  int suit = 0;
  int rank = 0;
};

}  // namespace Quindle
