/*
 * Turns one input into a changed one that a parser is still likely to accept. Mutate reseeds the
 * generator, draws one rate for the whole call and tries until something differs. Change looks at
 * the bytes and picks JSON, wire message or plain bytes, and the first two come back to it for
 * documents nested in their values. The constructor runs Learn over the seeds, and ChangeJson
 * later takes whole members from what was stored.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <cfloat>

#include <fmt/format.h>

#include "framework/extensions/string_extension.h"
#include "fuzz/inputs.h"
#include "fuzz/wire.h"

namespace Fuzz {
namespace {

using Lumbrix::StringExtension::Split;

// A run of the game costs so much that most should try many changes at once.
constexpr float kRates[] = {0.005f, 0.02f, 0.05f, 0.15f};
// A small input can still come back unchanged: with a single number and the rate 0.005, a hundred
// attempts strike at least once in only about 39 of 100 calls.
constexpr int kMostAttempts = 100;

// Several lie at or past the limit of a type: 2147483647 is the largest signed 32-bit integer,
// 4294967296 is one past the unsigned range, and -1e19 is below any 64-bit integer.
constexpr double kOddNumbers[] = {
    0,   1,   -1,   2,    3,     13,         53,           0.5,         -0.25, 1e-30,   100,   1000,
    1e5, 1e9, -1e9, 1e18, -1e19, 2147483647, -2147483648., 4294967296., 3e38,  DBL_MAX, -1e300};
constexpr std::int64_t kOddWholeNumbers[] = {0,         1,         -1,        2,        1000,
                                             INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
constexpr const char* kOddTexts[] = {"",
                                     " ",
                                     "x",
                                     "nan",
                                     "inf",
                                     "true",
                                     "9223372036854775807",
                                     "0001-01-01T00:00:00+14:00",
                                     "9999-12-31T23:59:59.9999999-14:00",
                                     "2024-02-30T25:61:00",
                                     "../../x",
                                     "{0}{9}{",
                                     "<size=99999999><color=#>x</b>",
                                     "1#2#,,-1_99|:;",
                                     "\xF0\x9F\x90\x84\xE7\x89\x9B\n\t",
                                     "chapter_8",
                                     "booster_free_play"};

}  // namespace

Mutator::Mutator(const Inputs& seeds) {
  for (const std::string& seed : seeds) Learn(JsonValue::Parse(seed).value_or(JsonValue()), "");
}

// Items of an array keep the array's key, so for {"cards": [{"number": 2}]} the member number is
// stored under "cards", and cards itself under "".
void Mutator::Learn(const JsonValue& value, const std::string& key) {
  for (const JsonValue& item : value.Items()) Learn(item, key);
  for (const auto& member : value.Members()) {
    JsonValue::Object& seen = members_seen[key];
    if (std::ranges::find(seen, member) == seen.end()) seen.push_back(member);
    Learn(member.second, member.first);
  }
}

std::string Mutator::Mutate(const std::string& input, std::uint64_t seed) {
  random.Seed(seed);
  rate = Pick(kRates);
  const NamedFile file = NamedFile::Parse(input);
  const bool named = file.name.starts_with("assets/");
  const std::string& bytes = named ? file.bytes : input;
  std::string changed = bytes;
  // Each attempt starts again from the original bytes, so changes do not pile up.
  for (int attempt = 0; attempt < kMostAttempts && changed == bytes; ++attempt) {
    changed = file.name.ends_with(".csv") ? ChangeTable(bytes) : Change(bytes);
  }
  return named ? NamedFile{file.name, changed}.Serialize() : changed;
}

std::string Mutator::Change(const std::string& bytes) {
  if (const auto json = JsonValue::Parse(bytes)) return ChangeJson(*json, "").Serialize();
  return ReadWire(bytes) ? ChangeMessage(bytes) : ChangeBytes(bytes);
}

template <class Items>
void Mutator::DropOrRepeat(Items& items) {
  if (items.empty() || !Strikes()) return;
  const auto place = items.begin() + (&Pick(items) - items.data());
  // With a, b, c and the place of b, erasing leaves a, c, while inserting a picked c gives a, c,
  // b, c.
  OneIn(2) ? items.erase(place) : items.insert(place, Pick(items));
}

Lumbrix::JsonValue Mutator::ChangeJson(const JsonValue& value, const std::string& key) {
  if (value.IsArray() || value.IsObject()) {
    // Seldom, because it hides all that was inside.
    if (!key.empty() && Strikes() && OneIn(5)) return ChangeLeaf(value);
  } else if (Strikes()) {
    return ChangeLeaf(value);
  }
  if (value.IsArray()) {
    JsonValue::Array items;
    for (const JsonValue& item : value.Items()) items.push_back(ChangeJson(item, key));
    DropOrRepeat(items);
    return items;
  }
  // A text that holds a document of its own is changed inside and stays a text.
  if (value.AsText().value_or("").starts_with('{')) return Change(*value.AsText());
  JsonValue changed = value;
  if (value.IsObject() && !members_seen[key].empty() && Strikes()) {
    const auto& [name, member] = Pick(members_seen[key]);
    changed.Set(name, member);
  }
  // Walks over a copy, because Set changes the object during the loop. A member just taken from
  // the seeds is in it too and may be changed further.
  for (const auto& [name, member] : JsonValue::Object(changed.Members())) {
    changed.Set(name, ChangeJson(member, name));
  }
  return changed;
}

Lumbrix::JsonValue Mutator::ChangeLeaf(const JsonValue& value) {
  const JsonValue any[] = {{},        true,       false, JsonValue::Array(), JsonValue::Object(),
                           OddText(), OddNumber()};
  // Otherwise booleans and texts keep their type; null, arrays and objects become numbers, as
  // numbers do.
  if (OneIn(4)) return Pick(any);
  if (value.IsBool()) return !value.AsBool();
  return value.IsString() ? JsonValue(OddText()) : JsonValue(OddNumber());
}

std::string Mutator::ChangeTable(const std::string& text) {
  std::vector<std::string> lines = Split(text, '\n');
  for (std::string& line : lines) {
    std::vector<std::string> cells = Split(line, ',');
    for (std::string& cell : cells) {
      if (Strikes()) cell = OneIn(3) ? OddText() : fmt::to_string(OddNumber());
    }
    DropOrRepeat(cells);
    line = fmt::to_string(fmt::join(cells, ","));
  }
  DropOrRepeat(lines);
  // Range leaves out its upper bound, so four lines are cut to between none and three.
  if (Strikes()) lines.resize(random.Range(0, static_cast<int>(lines.size())));
  return fmt::to_string(fmt::join(lines, "\n"));
}

std::string Mutator::ChangeMessage(const std::string& message) {
  std::vector<WireField> fields = ReadWire(message).value();
  for (WireField& field : fields) {
    if (!field.bytes) {
      if (Strikes()) field.number = Pick(kOddWholeNumbers);
    } else if (Strikes()) {
      field.bytes = OneIn(3) ? fmt::to_string(Pick(kOddWholeNumbers)) : OddText();
    } else if (JsonValue::Parse(*field.bytes) || ReadWire(*field.bytes)) {
      field.bytes = Change(*field.bytes);
    }
  }
  if (OneIn(4)) DropOrRepeat(fields);
  return WriteWire(fields);
}

std::string Mutator::ChangeBytes(std::string bytes) {
  // Overwrites one byte and keeps the length; the rate plays no part here.
  if (!bytes.empty()) Pick(bytes) = static_cast<char>(random.Bits());
  return bytes;
}

double Mutator::OddNumber() { return Pick(kOddNumbers); }

std::string Mutator::OddText() {
  constexpr size_t kLongText = 500;
  // One time in 17, the number of odd texts, the result is a text longer than any of them.
  return OneIn(std::size(kOddTexts)) ? std::string(kLongText, 'W') : Pick(kOddTexts);
}

}  // namespace Fuzz
