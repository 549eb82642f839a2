/*
 * Checks how much space is trimmed from a digit that stands apart from the rest. The first test
 * gives DigitTrims made-up bearings, built from one table by With and Only. The second asks the
 * real typeface through FreeTypeFonts, so it depends on the font file.
 */
#include "platform/common/digit_trims.h"

#include <gmock/gmock.h>

#include "platform/common/freetype_fonts.h"

namespace Platform {
namespace {

using ::testing::Each;
using ::testing::Eq;

// The bearings of the digits of the shipped typeface, as one version of it has them: its 4 keeps
// far more room than the rest on either side.
constexpr DigitBearings kLopsided{{{40, 40},
                                   {5, 75},
                                   {47, 30},
                                   {30, 40},
                                   {90, 80},
                                   {58, 70},
                                   {40, 40},
                                   {60, 40},
                                   {60, 60},
                                   {40, 40}}};

// Takes the bearings by value, so the shared table stays as it is and calls can be nested.
DigitBearings With(DigitBearings bearings, int digit, SideBearings changed) {
  bearings[digit] = changed;
  return bearings;
}

DigitBearings Only(int digit, SideBearings trim) { return With({}, digit, trim); }

// The middle is the median of the other nine digits, 40 on either side. The 4 with {90, 80} thus
// loses 50 and 40, and the 7 with {100, 90} loses 60 and 50. Being level with another digit on one
// side is enough to be left alone.
TEST(DigitTrimsTest, OnlyADigitWiderThanEveryOtherOnBothSidesIsBroughtToTheMiddleOfTheirs) {
  const struct {
    const char* what;
    DigitBearings digits;
    DigitBearings trims;
  } cases[] = {
      {"the lopsided 4", kLopsided, Only(4, {50, 40})},
      {"a 4 spaced like the others", With(kLopsided, 4, {40, 40}), {}},
      {"a 4 that keeps as much as the 8", With(kLopsided, 4, {60, 60}), {}},
      {"a 4 wide on its left only", With(kLopsided, 4, {90, 40}), {}},
      {"a 7 that stands apart instead", With(With(kLopsided, 4, {40, 40}), 7, {100, 90}),
       Only(7, {60, 50})},
      {"digits all alike", DigitBearings{}, {}},
  };
  for (const auto& [what, digits, trims] : cases) {
    EXPECT_EQ(DigitTrims(digits), trims) << what;
  }
}

TEST(DigitTrimsTest, TheShippedTypefaceHasItsOwnDigitsTrimmedAndNoOtherCharacter) {
  FreeTypeFonts fonts;
  std::vector<SideBearings> others;
  // The loop also takes in the zero that ends the literal, which must have no trim either.
  for (const char32_t character : U"01235678 9AWgy,.%") others.push_back(fonts.Trim(character));
  EXPECT_THAT(others, Each(Eq(SideBearings{})));
  const SideBearings four = fonts.Trim('4');
  EXPECT_GT(four.left, 0) << "the typeface's 4 no longer stands apart; is it a new version?";
  EXPECT_GT(four.right, 0);
}

}  // namespace
}  // namespace Platform
