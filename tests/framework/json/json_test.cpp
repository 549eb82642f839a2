/*
 * Fixes the exact text that JSON values are written as and what is accepted when reading them.
 * Parsing either yields a whole value or nothing. Readers come in two kinds: the As ones accept
 * only their own type and the To ones convert what they can. Records build on this through Bind,
 * which lists fields once for both reading and writing.
 */
#include <fmt/format.h>

#include "framework/json/json_record.h"
#include "framework/lumbrix.h"
#include "support/engine_test.h"

namespace Lumbrix {
namespace {

using JsonTest = EngineTest;

TEST_F(JsonTest, NumbersAreWrittenWithFifteenDigits) {
  // The sum 0.1 + 0.2 is really 0.30000000000000004 and loses its tail at fifteen digits.
  // Exponents begin at 1E+15 and for very small numbers. The last number loses its final 123, so
  // whole numbers that long need to be stored as text.
  const std::map<double, std::string> texts{{12, "12"},
                                            {-12.25, "-12.25"},
                                            {-0.0, "0"},
                                            {0.1 + 0.2, "0.3"},
                                            {999999999999999, "999999999999999"},
                                            {1e15, "1E+15"},
                                            {0.0001, "0.0001"},
                                            {0.000015, "1.5E-05"},
                                            {638000000000000123., "6.38E+17"}};
  for (const auto& [number, text] : texts) EXPECT_EQ(JsonValue(number).Serialize(), text);
}

TEST_F(JsonTest, OnlyStandardJsonWithoutRepeatedKeysParses) {
  // Apart from plain syntax errors these are a number too large for a double, a key repeated in a
  // nested object, and nesting deep enough to exhaust the stack of an unguarded recursive parser.
  for (const std::string& text :
       std::vector<std::string>{"", "{", "{} x", "[1,]", "1e999", R"({"a":{"b":1,"b":2}})",
                                std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(JsonValue::Parse(text)) << text.substr(0, 20);
  }
  EXPECT_EQ(JsonValue::Parse(R"( {"b": [1, {"b": null}], "a": true} )")->Serialize(),
            R"({"b":[1,{"b":null}],"a":true})");
}

// A text past the longest that the game stores is refused unread, however it goes on.
TEST_F(JsonTest, ATextPastTheLongestIsRefusedAndOneAtItIsRead) {
  const auto padded = [](std::size_t size) {
    std::string text = R"({"k":")";
    // Two bytes are left for the closing quote and brace, so the text is exactly the requested
    // size.
    text.resize(size - 2, 'x');
    return text + "\"}";
  };
  EXPECT_TRUE(JsonValue::Parse(padded(JsonValue::kMostTextBytes)));
  EXPECT_FALSE(JsonValue::Parse(padded(JsonValue::kMostTextBytes + 1)));
}

// Among many keys, a repeat is still found, wherever it lies, and nested objects keep their own.
TEST_F(JsonTest, ARepeatedKeyIsFoundAmongManyAndOnlyWithinItsObject) {
  // Comparing each of this many keys with all the others would take over a billion comparisons.
  constexpr int kKeys = 50'000;
  std::string members;
  for (int key = 0; key < kKeys; ++key) members += fmt::format("\"{}\":{},", key, key);
  EXPECT_EQ(JsonValue::Parse("{" + members + R"("a":{"a":1}})")->Members().size(), kKeys + 1u);
  // Here the last key repeats the very first one, while the inner a is no repeat because it
  // belongs to another object.
  EXPECT_FALSE(JsonValue::Parse("{" + members + R"("a":{"a":1},"0":2})"));
  EXPECT_FALSE(JsonValue::Parse(R"({"a":[{"b":1,"c":2,"b":3}]})"));
}

TEST_F(JsonTest, StrictReadersTakeTheirOwnKindAndLenientOnesConvert) {
  struct Case {
    JsonValue value;
    int strict;
    int lenient;
  };
  // The strict reader gives 0 for a fraction, a number beyond 32 bits or another type. The lenient
  // one drops the fraction, stops 3e9 at the largest int, reads numbers in text with spaces around
  // them and takes only a point as decimal sign.
  for (const Case& c : {Case{7, 7, 7}, Case{-2.5, 0, -2}, Case{3e9, 0, 2147483647},
                        Case{" 2.5 ", 0, 2}, Case{"2,5", 0, 0}, Case{true, 0, 1}, Case{{}, 0, 0}}) {
    EXPECT_EQ(c.value.AsInt(), c.strict) << c.value.Serialize();
    EXPECT_EQ(c.value.ToInt(), c.lenient) << c.value.Serialize();
  }
  // A double holds whole numbers exactly only up to about 9e15, so this must be read from the text
  // directly.
  EXPECT_EQ(JsonValue("638000000000000123").ToLong(), 638000000000000123);
  EXPECT_TRUE(std::isnan(JsonValue("1").AsDouble()));
  EXPECT_FALSE(JsonValue(1).AsBool());
  EXPECT_EQ(JsonValue(0.5).ToText(), "0.5");
  EXPECT_EQ(JsonValue(0.5).AsText(), std::nullopt);
}

TEST_F(JsonTest, DateTimesCarryTheirZoneAndReadBackAsLocalTime) {
  host.clock().SetUtcOffset(TimeSpan::FromHours(8));
  const JsonValue universal = DateTime(2024, 3, 9, 17, 5, 0, DateTimeKind::kUtc);
  EXPECT_EQ(universal.AsText(), "2024-03-09T17:05:00.0000000Z");
  EXPECT_EQ(JsonValue(universal.ToDateTime()).AsText(), "2024-03-10T01:05:00.0000000+08:00");
  // Unreadable text gives the earliest date, which is written without a zone.
  EXPECT_EQ(JsonValue(JsonValue("soon").ToDateTime()).AsText(), "0001-01-01T00:00:00.0000000");
  EXPECT_TRUE(JsonValue(std::optional<DateTime>()).IsNull());
}

struct Crop {
  void Bind(JsonFields& fields) { fields("name", name)("days", days)("water", water); }
  std::string name;
  int days = 3;
  float water = 0.1f;
};

struct Farm {
  void Bind(JsonFields& fields) {
    // This order is also the order of the keys in the written text.
    fields("crops", crops)("open", open)("gate", gate)("pets", pets)("best", best);
  }
  std::vector<Crop> crops;
  bool open = false;
  Vec2 gate{0};
  OrderedMap<int> pets;
  std::optional<Crop> best;
};

TEST_F(JsonTest, RecordsAreReadTolerantlyAndWrittenWhole) {
  // Values of another type are converted, so 7 becomes text and the text 5 a number. Null and
  // missing fields keep their defaults, and unknown keys are skipped. The float 0.1 must come out
  // as 0.1, although fifteen digits of its value as a double would be 0.100000001490116.
  const auto farm = ParseJson<Farm>(R"({"crops": [{"name": 7, "days": "5"}, {"days": null}],
      "open": "TRUE", "gate": {"y": 2}, "pets": {"pig": 1, "cat": 2}, "unknown": []})");
  EXPECT_EQ(ToJson(farm).Serialize(),
            R"({"crops":[{"name":"7","days":5,"water":0.1},{"name":"","days":3,"water":0.1}],)"
            R"("open":true,"gate":{"x":0,"y":2},"pets":{"pig":1,"cat":2},"best":null})");
}

}  // namespace
}  // namespace Lumbrix
