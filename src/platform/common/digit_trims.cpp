/*
 * Finds digits whose cells are roomier than all the others on both sides, and works out how much
 * to cut. Each digit is compared with the untrimmed bearings of the other nine, so the order of
 * the loop does not matter.
 */
#include "platform/common/digit_trims.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

// What the digits other than `digit` keep on one side, from the least.
std::vector<int> OthersOn(const DigitBearings& digits, size_t digit, int SideBearings::*side) {
  std::vector<int> others;
  for (size_t other = 0; other < digits.size(); ++other) {
    if (other != digit) others.push_back(digits[other].*side);
  }
  std::ranges::sort(others);
  return others;
}

// Of nine sorted values this is the fifth, the true median.
int Middle(const std::vector<int>& sorted) { return sorted[sorted.size() / 2]; }

}  // namespace

DigitBearings DigitTrims(const DigitBearings& digits) {
  DigitBearings trims;
  for (size_t digit = 0; digit < digits.size(); ++digit) {
    const std::vector<int> left = OthersOn(digits, digit, &SideBearings::left);
    const std::vector<int> right = OthersOn(digits, digit, &SideBearings::right);
    const SideBearings own = digits[digit];
    // Strictly more, so a tie trims nothing. If the others all keep 50 and 60, a digit with 90 and
    // 100 loses 40 on each side.
    if (own.left > left.back() && own.right > right.back()) {
      trims[digit] = {own.left - Middle(left), own.right - Middle(right)};
    }
  }
  return trims;
}

}  // namespace Platform
