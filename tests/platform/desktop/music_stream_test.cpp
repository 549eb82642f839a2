/*
 * Renders a short looping tune once, plays it through a MusicStream in buffers and checks the
 * samples that come out. Each test makes its own stream and raises the volume before mixing; only
 * the rendered bytes are shared.
 */
#include "platform/desktop/music_stream.h"

#include <gtest/gtest.h>

#include "tools/pack/render.h"

namespace Platform {
namespace {

constexpr int kRate = 44100;
// Counted in samples of both channels, so one buffer holds 1024 frames.
constexpr size_t kBuffer = 2 * 1024;

// What the stream adds to silence, buffer by buffer, for `seconds`.
std::vector<int16_t> Mixed(MusicStream& stream, double seconds) {
  // For 0.1 s this is 8820 samples: four full buffers and a last one of 628, which is why the span
  // is cut to what remains.
  std::vector<int16_t> out(2 * static_cast<size_t>(seconds * kRate));
  for (size_t start = 0; start < out.size(); start += kBuffer) {
    stream.MixInto(std::span(out).subspan(start, std::min(kBuffer, out.size() - start)));
  }
  return out;
}

// Two bars of four quarter notes at 120 a minute make 8 * 0.5 s = 4 s.
const auto kLoop = std::make_shared<const std::string>(Pack::Render(
    {"loop.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n%%quindle loop\nK:C\nC E G c | c G E C |]\n"}));

TEST(MusicStreamTest, ALoopStartsOverSampleForSampleWhereItEnded) {
  MusicStream stream(kLoop, kRate, /*loop=*/true);
  stream.SetVolume(1);
  const std::vector<int16_t> out = Mixed(stream, 5);
  // The loop lasts 4 s; the first few milliseconds are the ramp up from silence.
  const size_t loop = 2 * 4 * kRate;
  const size_t ramp = 2 * 441;
  ASSERT_GT(out.size(), loop + 2 * ramp);
  for (size_t index = ramp; index < out.size() - loop; ++index) {
    ASSERT_EQ(out[loop + index], out[index]) << "frame " << index / 2;
  }
}

TEST(MusicStreamTest, AStoppedPieceRampsDownAndIsDone) {
  MusicStream stream(kLoop, kRate, /*loop=*/true);
  stream.SetVolume(1);
  Mixed(stream, 0.5);
  stream.Stop();
  EXPECT_FALSE(stream.IsDone());
  const std::vector<int16_t> out = Mixed(stream, 0.1);
  const size_t ramp = 2 * static_cast<size_t>(MusicStream::kRampSeconds * kRate);
  EXPECT_NE(out[0], 0);
  // One frame beyond the ramp is left unchecked.
  for (size_t index = ramp + 2; index < out.size(); ++index) ASSERT_EQ(out[index], 0) << index;
  EXPECT_TRUE(stream.IsDone());
  EXPECT_FALSE(stream.IsFinished());
}

TEST(MusicStreamTest, BytesThatAreNoSoundAreFinishedAtOnce) {
  MusicStream stream(std::make_shared<const std::string>("not a sound"), kRate, true);
  stream.SetVolume(1);
  EXPECT_TRUE(Mixed(stream, 0.1) == std::vector<int16_t>(2 * 4410));
  EXPECT_TRUE(stream.IsFinished());
}

}  // namespace
}  // namespace Platform
