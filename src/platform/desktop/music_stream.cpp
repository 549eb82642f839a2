/*
 * Decodes an MP3 held in memory, a buffer at a time, and adds it to the mix. The constructor ties
 * an mpg123 handle to the stream, and the decoder then pulls the bytes through MemoryReader.
 * MixInto() gets floats from Decode(), scales them by a gain that creeps towards the wanted
 * volume, and adds them to what the buffer holds. It reads the wanted state once per call, so a
 * change takes hold with the next buffer.
 */
#include "platform/desktop/music_stream.h"

#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <mpg123.h>

#include "platform/desktop/output_limiter.h"

namespace Platform {

// The decoder reads the encoded bytes through these.
struct MemoryReader {
  static mpg123_ssize_t Read(void* handle, void* buffer, size_t count) {
    auto& stream = *static_cast<MusicStream*>(handle);
    const auto left = static_cast<long>(stream.bytes->size()) - stream.read_position;
    // At the end of the bytes this is 0, which mpg123 takes as the end of the file.
    const auto taken = static_cast<long>(std::min<size_t>(count, std::max(left, 0L)));
    std::memcpy(buffer, stream.bytes->data() + stream.read_position, taken);
    stream.read_position += taken;
    return taken;
  }

  static off_t Seek(void* handle, off_t offset, int whence) {
    auto& stream = *static_cast<MusicStream*>(handle);
    const long base = whence == SEEK_SET   ? 0
                      : whence == SEEK_CUR ? stream.read_position
                                           : static_cast<long>(stream.bytes->size());
    const long position = base + offset;
    // The very end is a valid place, from which Read() gives 0.
    if (position < 0 || position > static_cast<long>(stream.bytes->size())) return -1;
    return stream.read_position = position;
  }
};

namespace {

constexpr int kStereo = 2;
constexpr float kFullScale = std::numeric_limits<int16_t>::max();

}  // namespace

// At 44100 Hz the step is 1 / (0.005 * 44100), about 0.0045, so a ramp from silence to full volume
// takes 221 frames.
MusicStream::MusicStream(std::shared_ptr<const std::string> encoded, int sample_rate, bool loop)
    : bytes(std::move(encoded)),
      loop(loop),
      ramp_step(static_cast<float>(1 / (kRampSeconds * sample_rate))) {
  int error = MPG123_OK;
  decoder = mpg123_new(nullptr, &error);
  const bool opened =
      decoder &&
      mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_FORCE_STEREO | MPG123_QUIET, 0) == 0 &&
      mpg123_format_none(decoder) == MPG123_OK &&
      mpg123_format(decoder, sample_rate, MPG123_STEREO, MPG123_ENC_FLOAT_32) == MPG123_OK &&
      mpg123_replace_reader_handle(decoder, MemoryReader::Read, MemoryReader::Seek, nullptr) ==
          MPG123_OK &&
      mpg123_open_handle(decoder, this) == MPG123_OK;
  // IsDone() is then true from the start, so MixInto() never reaches a decoder that is null or not
  // open.
  if (!opened) finished = true;
}

MusicStream::~MusicStream() {
  if (!decoder) return;
  mpg123_close(decoder);
  mpg123_delete(decoder);
}

void MusicStream::MixInto(std::span<int16_t> stereo) {
  if (IsDone()) return;
  const float aim = stopped || paused ? 0 : std::clamp(target.load(), 0.f, 1.f);
  // A volume of 0 holds the piece in place just as a pause does.
  if (gain <= 0 && aim <= 0) return;  // paused, and silent: where it is, it stays

  const size_t frames = Decode(stereo.size() / kStereo);
  for (size_t frame = 0; frame < frames; ++frame) {
    // The min and max keep the last step from overshooting the aim.
    gain = gain < aim ? std::min(aim, gain + ramp_step) : std::max(aim, gain - ramp_step);
    for (int side = 0; side < kStereo; ++side) {
      const size_t index = frame * kStereo + side;
      // At full gain a sample of 1.0 becomes 1 * 0.5 * 32767, rounded to 16384. The sum is clamped
      // because 16 bits would wrap.
      const float sample = decoded[index] * gain * OutputLimiter::kVoiceHeadroom * kFullScale;
      stereo[index] = static_cast<int16_t>(
          std::clamp(stereo[index] + std::lround(sample), -32768L, static_cast<long>(kFullScale)));
    }
  }
  // A piece that ended mid-ramp has nothing more to ramp.
  if (frames < stereo.size() / kStereo) finished = true;
}

size_t MusicStream::Decode(size_t frames) {
  decoded.resize(frames * kStereo);
  size_t filled = 0;
  bool rewound = false;  // and nothing decoded since, which ends a piece with no sound in it
  while (filled < frames) {
    size_t bytes_done = 0;
    const int code = mpg123_read(decoder, decoded.data() + filled * kStereo,
                                 (frames - filled) * kStereo * sizeof(float), &bytes_done);
    // Counted before the code is looked at, as a read can return both samples and the end.
    filled += bytes_done / (kStereo * sizeof(float));
    if (bytes_done > 0) rewound = false;
    // Without `rewound`, a looping piece that yields no samples would keep the mixer's thread here
    // for ever.
    if (code == MPG123_DONE && loop && !rewound) {
      // The decoder drops the encoder's padding, so the loop joins sample for sample.
      rewound = mpg123_seek(decoder, 0, SEEK_SET) >= 0;
      if (!rewound) break;
    } else if (code != MPG123_OK && code != MPG123_NEW_FORMAT) {
      break;
    }
  }
  return filled;
}

}  // namespace Platform
