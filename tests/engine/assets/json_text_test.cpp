#include <bit>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/field_value.h"
#include "engine/assets/ordered_json_reader.h"
#include "support/zip_bytes.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

nlohmann::ordered_json ParseAsset(const std::string& text) {
  const auto bundle = Bundle::FromBytes("test", ZipBytes({{"ui/data.json", text}}));
  return ParseJsonAsset({bundle, bundle->Find("data.json").value()});
}

std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// A key that an object repeats keeps the place where it came first and takes the value that came
// last, whole: objects under it are not merged.
TEST(JsonTextTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
  const auto json = ParseAsset(R"({"b": 1, "a": {"x": 1}, "c": [2], "a": {"y": 2}, "b": 3,
    "d": {"e": 1, "f": 0, "e": 2, "e": 3}, "g": [{"h": 1, "h": [2]}]})");
  EXPECT_THAT(KeysOf(json), ElementsAre("b", "a", "c", "d", "g"));
  EXPECT_EQ(json.dump(), R"({"b":3,"a":{"y":2},"c":[2],"d":{"e":3,"f":0},"g":[{"h":[2]}]})");
}

TEST(JsonTextTest, AnAssetMayHoldCommentsAndAFaultNamesTheFileAndTheLine) {
  EXPECT_EQ(ParseAsset("{\"a\": 1, // one\n /* two */ \"b\": 2}").dump(), R"({"a":1,"b":2})");
  EXPECT_THAT([] { ParseAsset("{\"a\": 1,\n\"b\" 2}"); },
              ThrowsMessage<AssetError>(AllOf(HasSubstr("ui/data.json: "), HasSubstr("line 2"))));
}

TEST(JsonTextTest, ATextIsRefusedUnreadWhenItIsTooLong) {
  const auto padded = [](std::size_t bytes) { return "[1" + std::string(bytes - 3, ' ') + "]"; };
  EXPECT_TRUE(ReadJsonText(padded(kMostJsonTextBytes), /*comments=*/false));
  EXPECT_THAT([&] { ParseAsset(padded(kMostJsonTextBytes + 1)); },
              ThrowsMessage<AssetError>(HasSubstr("ui/data.json: it is longer than 16 MB")));
}

// Deeper, a value read whole would overflow the stack when it is copied or written out.
TEST(JsonTextTest, ATextIsRefusedWhenItNestsTooDeep) {
  const auto nested = [](std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
  };
  EXPECT_EQ(ReadJsonText(nested(kMostJsonDepth, '[', ']'), false)->dump().size(),
            2 * kMostJsonDepth);
  std::string object;
  for (std::size_t level = 0; level <= kMostJsonDepth; ++level) object += R"({"a":)";
  object += "1" + std::string(kMostJsonDepth + 1, '}');
  for (const std::string& text :
       {nested(kMostJsonDepth + 1, '[', ']'), object, nested(std::size_t{1} << 20, '[', ']')}) {
    std::string problem;
    EXPECT_FALSE(ReadJsonText(text, false, &problem));
    EXPECT_EQ(problem, "it nests more than 128 deep");
  }
  EXPECT_THAT([&] { ParseAsset(nested(kMostJsonDepth + 1, '[', ']')); },
              ThrowsMessage<AssetError>(HasSubstr("ui/data.json: it nests more than 128 deep")));
}

TEST(JsonTextTest, CommentsAreRefusedUnlessAllowed) {
  std::string problem;
  EXPECT_FALSE(ReadJsonText("[1, /* one */ 2]", /*comments=*/false, &problem));
  EXPECT_THAT(problem, HasSubstr("line 1, column 5"));
  EXPECT_EQ(ReadJsonText("[1, /* one */ 2]", /*comments=*/true)->dump(), "[1,2]");
}

// A key whose every comparison is counted. It converts from the library's own strings, as the
// reader of binary formats, which comes along, needs.
std::size_t key_comparisons = 0;
struct CountedTraits : std::char_traits<char> {
  static int compare(const char* a, const char* b, std::size_t count) {
    ++key_comparisons;
    return std::char_traits<char>::compare(a, b, count);
  }
};
struct CountedString : std::basic_string<char, CountedTraits> {
  using basic_string::basic_string;
  CountedString(const std::string& text) : basic_string(text.data(), text.size()) {}
};
using CountedJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, CountedString>;

// The keys run through `distinct` names and then start over.
std::string ObjectOfKeys(int count, int distinct) {
  std::string text = "{";
  for (int key = 0; key < count; ++key) {
    text += fmt::format("{}\"k{}\": {}", key ? "," : "", key % distinct, key);
  }
  return text + "}";
}

// Looking up each key among those before it compared keys n²/2 times: 200 million for 20,000 keys.
TEST(JsonTextTest, AnObjectOfManyKeysIsReadInFewComparisonsOfThem) {
  for (const auto& [keys, distinct] : {std::pair(2'000, 2'000), {20'000, 20'000}, {20'000, 100}}) {
    key_comparisons = 0;
    const auto json = OrderedJsonReader<CountedJson>::Read(ObjectOfKeys(keys, distinct), false, {});
    EXPECT_EQ(json.value().size(), distinct);
    EXPECT_EQ(json.value().back(), keys - 1);
    EXPECT_LT(key_comparisons, 4 * keys * std::bit_width(unsigned(keys))) << keys << " keys";
  }
}

}  // namespace
}  // namespace Engine
