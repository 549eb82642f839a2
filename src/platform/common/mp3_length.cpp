/*
 * Works out how long an MP3 plays by walking its frame headers, without decoding sound. The first
 * frame supplies the sample rate and perhaps a note of added silence, which is subtracted from the
 * total.
 */
#include "platform/common/mp3_length.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Platform {
namespace {

// The packer writes MPEG-1 Layer III only, so these are the only tables needed.
constexpr int kSamplesPerFrame = 1152;
// Indexed by the header's four-bit field; the zeros at both ends mark values from which no size
// can be computed.
constexpr std::array kKilobitRates = {0,   32,  40,  48,  56,  64,  80,  96,
                                      112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array kSampleRates = {44100, 48000, 32000, 0};

struct Frame {
  size_t size;
  int sample_rate;
};

int Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

std::optional<Frame> FrameAtFront(std::string_view bytes) {
  // The mask ignores the lowest bit, which only tells whether a checksum is present, so 0xfa and
  // 0xfb both pass.
  if (bytes.size() < 4 || Byte(bytes, 0) != 0xff || (Byte(bytes, 1) & 0xfe) != 0xfa) {
    return std::nullopt;
  }
  const int bit_rate = kKilobitRates[Byte(bytes, 2) >> 4] * 1000;
  const int sample_rate = kSampleRates[(Byte(bytes, 2) >> 2) & 3];
  const int padding = (Byte(bytes, 2) >> 1) & 1;
  if (bit_rate == 0 || sample_rate == 0) return std::nullopt;
  // At 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100, rounded down to 417, or 418 with
  // padding.
  const size_t size = kSamplesPerFrame / 8 * bit_rate / sample_rate + padding;
  // A frame cut off by the end of the data is not counted.
  return size <= bytes.size() ? std::optional(Frame{size, sample_rate}) : std::nullopt;
}

// An encoder's first frame holds no sound, but a note of how much silence it added at either end.
int SilentSamples(std::string_view first_frame) {
  constexpr size_t kDelaysAfterName = 21;
  const size_t name = first_frame.find("LAME");
  const size_t at = name + kDelaysAfterName;
  const bool has_note = first_frame.find("Xing") < name || first_frame.find("Info") < name;
  if (name == std::string_view::npos || !has_note || at + 3 > first_frame.size()) return 0;
  // Two 12-bit numbers share three bytes: 24 04 50 in hexadecimal gives 576 leading and 1104
  // trailing samples.
  const int leading = Byte(first_frame, at) << 4 | Byte(first_frame, at + 1) >> 4;
  const int trailing = (Byte(first_frame, at + 1) & 0xf) << 8 | Byte(first_frame, at + 2);
  // The note's own frame is included because Mp3Length counts it along with the others.
  return kSamplesPerFrame + leading + trailing;
}

}  // namespace

double Mp3Length(std::string_view bytes) {
  const std::optional<Frame> first = FrameAtFront(bytes);
  if (!first) return 0;
  double samples = -SilentSamples(bytes.substr(0, first->size));
  // Stops at the first bytes that are not a whole frame, such as a tag at the end.
  while (const std::optional<Frame> frame = FrameAtFront(bytes)) {
    samples += kSamplesPerFrame;
    bytes.remove_prefix(frame->size);
  }
  // With that note, 101 frames leave 116352 - 2832 = 113520 samples, about 2.57 seconds at 44100
  // Hz.
  return std::max(samples, 0.0) / first->sample_rate;
}

}  // namespace Platform
