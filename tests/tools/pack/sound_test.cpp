/*
 * Renders a tune and a noise recipe to MP3 in memory, then checks their playing times and that a
 * repeated noise render gives identical bytes.
 */
#include "tools/pack/sound.h"

#include <gtest/gtest.h>

#include "platform/common/mp3_length.h"

namespace Pack {
namespace {

constexpr double kOneSample = 1.0 / 44100;

TEST(SoundTest, ALoopLastsExactlyAsLongAsItsMusicWithTempoChangesAndClosingRests) {
  const std::string mp3 = RenderTune(
      {"tune.abc",
       "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n%%quindle loop\nK:C\nC E G c |\nQ:1/4=240\nG E z2 |]\n"});
  // Four beats at 120 a minute last 2 seconds, and four at 240, counting the two-beat rest, last
  // 1.
  EXPECT_NEAR(Platform::Mp3Length(mp3), 3, 0.001);  // abc2midi changes tempo one tick late
}

TEST(SoundTest, NoiseIsMixedThenShapedAndComesOutTheSameEachTime) {
  const SourceFile recipe{"swish.sox",
                          "# A swish.\nsynth 0.2 whitenoise\nsynth 0.3 sine 90\nmix: pad 0 0.1\n"};
  const std::string mp3 = RenderNoise(recipe);
  // The two synths overlap, so the longer 0.3 seconds counts, and the pad adds 0.1 at the end;
  // played in turn they would give 0.6.
  EXPECT_NEAR(Platform::Mp3Length(mp3), 0.4, kOneSample);
  // Comparing inside EXPECT_TRUE keeps the raw MP3 bytes out of a failure message.
  EXPECT_TRUE(mp3 == RenderNoise(recipe));
}

}  // namespace
}  // namespace Pack
