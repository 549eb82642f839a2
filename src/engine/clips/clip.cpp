/*
 * Reads the JSON of a clip into named animations, each a set of tracks with keys in order of time.
 * The Clip constructor gives each animation its own AnimationReader, but the readers share one
 * `parts` list, so that a part's index means the same node in every animation. Within an animation
 * the settings are read before the parts, since the length and the usual ease shape the keys.
 * Links from one animation to the next are checked last.
 */
#include "engine/clips/clip.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

// In the order of Channel, because the index of the name found is cast to it.
constexpr std::array kChannelNames{"x",       "y",     "rotation", "turn",   "scale", "scale_x",
                                   "scale_y", "alpha", "color",    "sprite", "active"};

// A member's name stands for a choice.
size_t Choose(std::string_view name, std::span<const char* const> names) {
  return FieldValue(nlohmann::ordered_json(name), {}).AsChoice(names);
}

float ReadTime(std::string_view text) {
  float time = 0;
  // The number must fill the whole text, so "0.3s" fails. `from_chars` also reads "inf" and "nan",
  // which the finite check turns away.
  if (text.empty() || std::from_chars(text.begin(), text.end(), time).ptr != text.end() ||
      !std::isfinite(time) || time < 0) {
    throw AssetError(fmt::format("expected a time in seconds, found \"{}\"", text));
  }
  return time;
}

// Fills only the member that the channel uses. An `active` value is stored as the number 1 or 0,
// which Track::Apply turns back into a bool.
Track::Key ReadKey(const FieldValue& value, Channel channel, float time, Ease ease) {
  Track::Key key{time, ease};
  if (channel == Channel::kColor) {
    key.color = value.AsColor();
  } else if (channel == Channel::kSprite) {
    ReadField(value, key.sprite);
  } else {
    key.number = channel == Channel::kActive ? value.AsBool() : value.AsNumber();
  }
  return key;
}

// `{"0": 1, "0.3 out_back": 2}`
std::vector<Track::Key> ReadTimedKeys(const FieldValue& value, Channel channel, Ease usual_ease) {
  std::vector<Track::Key> keys;
  for (const auto& [name, member] : value.AsMembers()) {
    const size_t space = name.find(' ');
    // "0.3 out_back" splits into the time 0.3 and an ease. Without a space, `substr` takes the
    // whole name as the time and the usual ease applies.
    const float time = ReadTime(name.substr(0, space));
    // Track::Apply searches the keys by time and divides by the gap between two of them, so equal
    // times are refused as well as falling ones.
    if (!keys.empty() && time <= keys.back().time) throw AssetError("the times must rise");
    const Ease ease =
        space == name.npos ? usual_ease : Ease(Choose(name.substr(space + 1), EnumNames(Ease())));
    keys.push_back(ReadKey(member, channel, time, ease));
  }
  return keys;
}

// `[0, 1, 0]`. A value that cannot be blended holds for its share of the time instead.
std::vector<Track::Key> ReadEvenKeys(const FieldValue& value, Channel channel, Ease ease,
                                     float length) {
  if (length <= 0) throw AssetError("a list of values needs the animation's length");
  const std::vector<FieldValue> values = value.AsList();
  const bool holds = channel == Channel::kSprite || channel == Channel::kActive;
  // Over 1 second, three values that blend have 2 steps and stand at 0, 0.5 and 1; three that hold
  // have 3 steps and stand at 0, 0.33 and 0.67, the last holding up to the end. The lower limit of
  // 1 keeps a single blended value from dividing by zero.
  const float steps = std::max<float>(values.size() - (holds ? 0.f : 1.f), 1);
  std::vector<Track::Key> keys;
  for (const FieldValue& each : values) {
    keys.push_back(ReadKey(each, channel, length * (keys.size() / steps), ease));
  }
  return keys;
}

// Reads a single animation: Read() moves the result out, so each one needs a reader of its own.
class AnimationReader {
 public:
  explicit AnimationReader(std::vector<Clip::Part>& parts) : parts(parts) {}

  Animation Read(const FieldValue& value) {
    std::vector<std::pair<std::string_view, FieldValue>> moved;
    for (const auto& member : value.AsMembers()) {
      ReadingAt([&] { return member.first; },
                [&] {
                  // Settings take effect at once and the rest waits, so "length" and "ease" also
                  // count for parts that stand before them in the file.
                  if (!ReadSetting(member.first, member.second)) moved.push_back(member);
                });
    }
    for (const auto& part : moved) {
      ReadingAt([&] { return part.first; }, [&] { ReadPart(part.first, part.second); });
    }
    if (!animation.events.empty())
      last_time = std::max(last_time, animation.events.rbegin()->first);
    // Without a length the last key or event sets it: keys up to 0.4 and an event at 0.6 give 0.6.
    if (animation.length <= 0) animation.length = last_time;
    if (last_time > animation.length) throw AssetError("a key or an event lies beyond the length");
    return std::move(animation);
  }

 private:
  // False for a name that is no setting, which Read() then takes as the path of a part. A part
  // therefore cannot go by one of these names.
  bool ReadSetting(std::string_view name, const FieldValue& value) {
    if (name == "length") {
      ReadField(value, animation.length);
    } else if (name == "loop") {
      ReadField(value, animation.loop);
    } else if (name == "next") {
      ReadField(value, animation.next);
    } else if (name == "ease") {
      ReadField(value, ease);
    } else if (name == "events") {
      for (const auto& [time, event] : value.AsMembers()) {
        animation.events.emplace(ReadTime(time), event.AsString());
      }
    } else {
      return false;
    }
    return true;
  }

  void ReadPart(std::string_view path, const FieldValue& value) {
    // For a new path the search ends at `parts.size()`, which is the index that the added part
    // gets.
    const size_t part = std::ranges::find(parts, path, &Clip::Part::path) - parts.begin();
    if (part == parts.size()) parts.push_back({std::string(path)});
    for (const auto& member : value.AsMembers()) {
      const size_t channel = Choose(member.first, kChannelNames);
      // The bits add up over the animations of the clip, so the player also resets a channel that
      // only another animation moves.
      parts[part].channels.set(channel);
      ReadingAt([&] { return member.first; },
                [&] { ReadTrack(part, Channel(channel), member.second); });
    }
  }

  // Takes a list of evenly spread values, an object of timed keys, or a lone value, which becomes
  // one key at 0 and holds throughout.
  void ReadTrack(size_t part, Channel channel, const FieldValue& value) {
    Track track{part, channel};
    if (value.IsList()) {
      track.keys = ReadEvenKeys(value, channel, ease, animation.length);
    } else if (value.json().is_object()) {
      track.keys = ReadTimedKeys(value, channel, ease);
    } else {
      track.keys = {ReadKey(value, channel, 0, ease)};
    }
    // The last key is read next, so a track without keys must not get past this line.
    if (track.keys.empty()) value.Expected("at least one key");
    last_time = std::max(last_time, track.keys.back().time);
    animation.tracks.push_back(std::move(track));
  }

  std::vector<Clip::Part>& parts;
  Animation animation;
  Ease ease = Ease::kInOutSine;
  float last_time = 0;
};

}  // namespace

Clip::Clip(const AssetSource& source) {
  const nlohmann::ordered_json json = ParseJsonAsset(source);
  const FieldValue::Context context{.bundle = source.bundle, .strict = true};
  ReadingAt([&] { return source.Path(); },
            [&] {
              for (const auto& member : FieldValue(json, context).AsMembers()) {
                Animation& animation = animations[std::string(member.first)];
                ReadingAt([&] { return member.first; },
                          [&] { animation = AnimationReader(parts).Read(member.second); });
              }
            });
  // Waits until every animation is read, since `next` may name one that comes later in the file.
  for (const auto& [name, animation] : animations) {
    if (animation.next.empty() || Find(animation.next)) continue;
    throw AssetError(
        fmt::format("{}: {}: there is no animation {}", source.Path(), name, animation.next));
  }
}

const Animation* Clip::Find(std::string_view name) const {
  const auto found = animations.find(name);
  return found == animations.end() ? nullptr : &found->second;
}

}  // namespace Engine
