/*
 * Adds up how long a MIDI file lasts from its delta times and tempo changes. MidiLength cuts the
 * file into chunks, and ReadTrack walks the events of each one, noting tempos in a map shared by
 * all tracks. The small readers at the top each shorten the view they are given, so the order of
 * the calls is the order of the bytes.
 */
#include "tools/pack/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace Pack {
namespace {

constexpr int kMetaEvent = 0xff;
constexpr int kSystemEvents = 0xf0;
constexpr int kTempoChange = 0x51;
constexpr int kTopBit = 0x80;
constexpr double kDefaultBeatSeconds = 0.5;

// Seconds to a beat, by the tick from which that holds.
using Tempos = std::map<int64_t, double>;

// The other readers all take their bytes through here, so this one test catches every early end.
std::string_view Take(std::string_view& bytes, size_t count) {
  if (count > bytes.size()) throw std::runtime_error("the MIDI file is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

// The most significant byte comes first.
uint32_t Fixed(std::string_view& bytes, size_t count) {
  uint32_t value = 0;
  for (const char byte : Take(bytes, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

// Seven bits to a byte, the top bit saying that more follow: 0x83 0x60 gives 3 * 128 + 96 = 480.
uint32_t Variable(std::string_view& bytes) {
  uint32_t value = 0;
  for (uint32_t byte = kTopBit; byte & kTopBit;) {
    byte = Fixed(bytes, 1);
    value = value << 7 | (byte & ~kTopBit);
  }
  return value;
}

std::string_view Chunk(std::string_view& bytes) {
  Take(bytes, 4);
  return Take(bytes, Fixed(bytes, 4));
}

// Gives the tick at which the track ends.
int64_t ReadTrack(std::string_view track, Tempos& tempos) {
  int64_t tick = 0;
  uint32_t status = 0;
  while (!track.empty()) {
    tick += Variable(track);
    // Without the top bit the byte is already data, and the event repeats the previous status.
    if (!track.empty() && (track[0] & kTopBit)) status = Fixed(track, 1);
    if (status >= kSystemEvents) {
      // Meta events have a type byte before their length; other system events do not, so it must
      // not be read for them.
      const bool is_tempo = status == kMetaEvent && Fixed(track, 1) == kTempoChange;
      std::string_view data = Take(track, Variable(track));
      // Microseconds to a beat: 500000 gives 0.5 seconds.
      if (is_tempo) tempos[tick] = Fixed(data, 3) / 1e6;
    } else {
      // Program changes and channel pressure carry one data byte, the other channel events two.
      const bool has_one_value = status >> 4 == 0xc || status >> 4 == 0xd;
      Take(track, has_one_value ? 1 : 2);
    }
  }
  return tick;
}

}  // namespace

double MidiLength(std::string_view midi) {
  std::string_view header = Chunk(midi);
  Take(header, 4);
  const double ticks_per_beat = Fixed(header, 2);

  Tempos tempos = {{0, kDefaultBeatSeconds}};
  int64_t last_tick = 0;
  while (!midi.empty()) last_tick = std::max(last_tick, ReadTrack(Chunk(midi), tempos));

  // abc2midi lets a few spare ticks pass at the end of each track.
  double beats = std::round(2 * last_tick / ticks_per_beat) / 2;
  double seconds = 0;
  // From the last tempo back to the first. With 8 beats, 0.5 seconds from beat 0 and 1 second from
  // beat 4, this adds 4 * 1, then 4 * 0.5, which is 6 seconds. A change after the rounded end adds
  // nothing.
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    const double from = std::min(beats, tempo->first / ticks_per_beat);
    seconds += (beats - from) * tempo->second;
    beats = from;
  }
  return seconds;
}

}  // namespace Pack
