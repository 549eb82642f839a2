/*
 * Pins the exact texts made from numbers, patterns, durations and dates, and how text is read back
 * into bytes and numbers. Most tests are tables of a made text beside the expected one, compared
 * by ExpectTexts. Only the durations run on the content fixture; the others are plain functions of
 * their arguments. Malformed input is part of the contract: Base64 throws, while patterns and
 * field readers do not.
 */
#include "framework/extensions/asset_bundle_extensions.h"
#include "framework/extensions/date_time_extensions.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/time_span_exrensions.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

using namespace StringExtension;
using TextFormatsTest = ContentTest;

void ExpectTexts(const std::vector<std::pair<std::string, const char*>>& made_and_expected) {
  for (const auto& [made, expected] : made_and_expected) EXPECT_EQ(made, expected);
}

TEST(NumberFormats, SuffixesStepInLate) {
  // A suffix starts only at a thousand of its unit: 999,999 is written out, a million is 1,000k
  // and a billion 1,000M. An argument marked L gives whole units, while 1'299'999 without it gets
  // one decimal, rounded up by ToShortString and cut off by ToShortStringLower.
  ExpectTexts({{ToShortString(999'999L), "999,999"},
               {ToShortString(1'000'000L), "1,000k"},
               {ToShortString(1'234'567L), "1,235k"},
               {ToShortString(1'000'000'000L), "1,000M"},
               {ToShortString(2'000'000'000'000'000L), "2,000T"},
               {ToShortString(1'299'999), "1,300.0k"},
               {ToShortStringLower(1'299'999), "1,299.9k"},
               {ToShortString(12.0, 2), "12.00"},
               {ToMiddleString(5'000'000'000), "5,000,000,000"},
               {ToMiddleString(1'234'560'000'000), "1,234.6B"},
               {ToLongString(-123'456), "-123,456"},
               {ToLongString(999.5), "1,000"},
               {ToMiniString(500), "0.5k"}});
}

TEST(Patterns, AreFilledAndNeverThrow) {
  // In the third pattern the outer pairs of braces are escapes and the inner pair is the
  // placeholder, giving {1}. In the last one, argument 1 is not supplied, x is no number and the
  // final brace is never closed, so the text stays as it is.
  ExpectTexts({{Format("{1} of {0:N0}, {1}", 12345, "corn"), "corn of 12,345, corn"},
               {Format("{0:D2}:{1:N1} {2:P0} {3}", 5, 1234.56, 0.25, 1.5), "05:1,234.6 25% 1.5"},
               {Format("{{0}} {{{0}}}", 1), "{0} {1}"},
               {Format("{1} {x} {", 1), "{1} {x} {"}});
}

TEST(Base64, MatchesTheStandardAndRefusesAnythingElse) {
  const std::map<std::string, std::string> encoded{
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
  for (const auto& [bytes, text] : encoded) {
    EXPECT_EQ(TOBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // In turn: padding left out, too much padding, data after the padding, and a character outside
  // the alphabet.
  for (const char* bad : {"Zg", "Z===", "Zg=a", "Z!=="}) EXPECT_ANY_THROW(FromBase64(bad)) << bad;
}

TEST(FieldReaders, ReadWhatIsMissingOrMalformedAsNothing) {
  const std::string line = " a , +12 ,2.5,99999999999,-1\r";
  EXPECT_EQ(ReadSplitString(line, 0), "a");
  EXPECT_EQ(ReadSplit32(line, 1), 12);
  EXPECT_EQ(ReadSplitFloat(line, 2), 2.5f);
  // The carriage return left over from a Windows line end must not spoil the last column.
  EXPECT_EQ(ReadSplit32(line, 4), -1);
  EXPECT_FALSE(TryReadSplitUint(line, 4));
  // Columns -1 and 5 do not exist, 0 is a letter, 2 has a fraction and 3 is too large for 32 bits.
  for (const int column : {-1, 0, 2, 3, 5}) EXPECT_FALSE(TryReadSplit32(line, column)) << column;
}

TEST_F(TextFormatsTest, DurationsUseTheirLargestUnits) {
  namespace Span = TimeSpanExrensions;
  const auto minutes = &TimeSpan::FromMinutes;
  constexpr int kDay = 24 * 60;
  // Long texts name at most two units and skip an empty one: a day and 5 minutes is 1d 5m, and 2
  // days and 65 minutes is 2d 1h. Time that has run out shows as 00:00, and 179 minutes ago counts
  // as 2 full hours.
  ExpectTexts({{Span::ToLongString(minutes(kDay + 5)), "1d 5m"},
               {Span::ToLongString(minutes(2 * kDay + 65)), "2d 1h"},
               {Span::ToLongString(minutes(62.5)), "01:02:30"},
               {Span::ToLongString(minutes(0.75)), "00:45"},
               {Span::ToLongString(minutes(-90.5)), "00:00"},
               {Span::ToShortString(minutes(kDay + 300)), "1 day"},
               {Span::ToShortString(minutes(2 * kDay)), "2 days"},
               {Span::ToAgo(minutes(179), "now"), "2 hr ago"},
               {Span::ToAgo(minutes(0.5), "now"), "now"},
               {ToNumbersMinutes(59L), "59 min"},
               {ToNumbersMinutes(90L), "1.5 hr"},
               {ToNumbersMinutes(150.0), "2 hr"},
               {ToNumbersMinutes(0.5), "30 sec"}});
}

TEST(Weeks, StartAtMidnightOfTheirFirstDay) {
  using namespace DateTimeExtensions;
  const DateTime sunday(2024, 3, 10, 17, 5);
  // The 10th is a Sunday, so a week from Monday began six days earlier and a week from Sunday
  // begins that same day.
  EXPECT_EQ(ToLongDateString2(WeekStartMonday(sunday)), "2024-03-04 00:00:00");
  EXPECT_EQ(ToLongDateString2(WeekStartSunday(sunday)), "2024-03-10 00:00:00");
  // 1 January 2020 is a Wednesday. The 8th still counts as week 1 here, where ISO 8601 would call
  // it week 2.
  for (const auto& [day, week] : {std::pair{1, 1}, {8, 1}, {13, 2}}) {
    EXPECT_EQ(WeekNumber(DateTime(2020, 1, day)), week) << day;
  }
}

TEST(RootPath, IsTheSharedFolder) {
  using AssetBundleExtensions::GetRootPath;
  using Paths = std::vector<std::string>;
  ExpectTexts(
      {{GetRootPath(Paths{"assets/builds/a/x.png", "assets\\builds\\b\\y.png"}), "assets/builds"},
       {GetRootPath(Paths{"a/x.png", "b/y.png", "c.png"}), ""}});
}

}  // namespace
}  // namespace Lumbrix
