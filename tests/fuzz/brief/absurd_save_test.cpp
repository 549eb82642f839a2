// Whatever a well-formed save holds, the player reaches the hub, its screens and a level.

#include <gtest/gtest.h>

#include "framework/json/json_value.h"
#include "fuzz/game_run.h"

namespace Fuzz {
namespace {

using Lumbrix::JsonValue;

// Puts one value in every place of the full save that fits.
struct Damage {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  // The depth is 0 for the whole save and grows by one with each list or object entered.
  bool (*fits)(const JsonValue& value, int depth);
  JsonValue absurd;
};

// GoogleTest finds this by argument lookup and prints the value when a case fails.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.absurd.Serialize(); }

bool Numbers(const JsonValue& value, int) { return value.IsNumber(); }
// Relies on the full save's dates starting with this year; what is not text becomes "" and does
// not match.
bool Dates(const JsonValue& value, int) { return value.AsText().value_or("").starts_with("2024-"); }
bool Texts(const JsonValue& value, int) { return value.IsString(); }
bool Leaves(const JsonValue& value, int) { return !value.IsArray() && !value.IsObject(); }
// The depth is a template argument because a plain function pointer cannot carry captured state.
template <int kDepth>
bool Groups(const JsonValue& value, int depth) {
  return depth == kDepth && !Leaves(value, depth);
}

// Rebuilds the value from the top down. A place that fits is replaced whole and not entered, so
// with Numbers and -1, {"a": [1, "b"]} becomes {"a": [-1, "b"]}.
JsonValue Damaged(const JsonValue& value, const Damage& damage, int depth = 0) {
  if (damage.fits(value, depth)) return damage.absurd;
  // Lists start empty because their items are appended; objects start as a copy whose members are
  // overwritten.
  JsonValue damaged = value.IsArray() ? JsonValue::Array() : value;
  for (const JsonValue& item : value.Items()) damaged.Append(Damaged(item, damage, depth + 1));
  for (const auto& [key, member] : value.Members()) {
    damaged.Set(key, Damaged(member, damage, depth + 1));
  }
  return damaged;
}

const Damage kDamages[] = {
    {"HugeNumbers", Numbers, std::numeric_limits<double>::max()},
    {"LargestWholeNumbers", Numbers, INT32_MAX},
    {"SmallestWholeNumbers", Numbers, INT32_MIN},
    {"NegativeNumbers", Numbers, -1},
    {"Fractions", Numbers, 2.5},
    {"TextsForNumbers", Numbers, "nan"},
    {"FirstDates", Dates, "0001-01-01T00:00:00+14:00"},
    {"LastDates", Dates, "9999-12-31T23:59:59-14:00"},
    {"ImpossibleDates", Dates, "2024-02-30T25:61:00"},
    {"UnknownNames", Texts, "../{0}<b>"},
    {"NumbersForTexts", Texts, -7},
    {"Nulls", Leaves, {}},
    {"ListsForValues", Leaves, JsonValue::Array{true}},
    {"TextsForGroups", Groups<1>, "x"},
    {"ListsForGroups", Groups<1>, JsonValue::Array{1, "x"}},
    {"NumbersForRecords", Groups<2>, 1},
    {"ObjectsForRecords", Groups<2>, JsonValue::Object{{"x", 1}}},
};

class AbsurdSaveTest : public testing::TestWithParam<Damage> {};

TEST_P(AbsurdSaveTest, IsStillPlayable) {
  GameRun game;
  // Serialized again, so the game has to parse the damaged save as text.
  game.Start(Damaged(JsonValue::Parse(FullSave()).value(), GetParam()).Serialize());
  game.Tour();
}

INSTANTIATE_TEST_SUITE_P(, AbsurdSaveTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Fuzz
