/*
 * Checks that Random repeats its sequence for a seed, shapes its GUIDs properly and keeps to the
 * bounds of integer ranges.
 */
#include "platform/random.h"

#include <climits>

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(RandomTest, OneSeedGivesOneSequenceEverywhere) {
  // The algorithm's published first outputs for this seed.
  Random random(1234567);
  EXPECT_EQ(random.Bits(), 6457827717110365317u);
  EXPECT_EQ(random.Bits(), 3203168211198807973u);
  EXPECT_THAT(
      random.NewGuid(),
      testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(RandomTest, WholeRangesLeaveOutTheirEnd) {
  Random random(1);
  const auto drawn = [&](int min, int max) {
    std::set<int> values;
    for (int i = 0; i < 100; ++i) values.insert(random.Range(min, max));
    return values;
  };
  EXPECT_EQ(drawn(-1, 2), std::set({-1, 0, 1}));
  EXPECT_EQ(drawn(5, 5), std::set({5}));
  // Swapped bounds count down from the first and still leave out the second.
  EXPECT_EQ(drawn(3, 1), std::set({2, 3}));
  // This span is wider than an int can hold.
  EXPECT_EQ(drawn(INT_MIN, INT_MAX).size(), 100u);
}

}  // namespace
}  // namespace Platform
