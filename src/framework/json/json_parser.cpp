#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/json/json_value.h"

namespace Lumbrix {
namespace {

// Servers send JSON too, and values are copied and freed recursively.
constexpr std::size_t kMaxDepth = 128;
// A refused text may hold a key or a token of any length, and the reason goes to the log.
constexpr std::size_t kLongestReason = 120;

// Builds a value from the parser's events. An event that returns false ends the parse as failed.
// An object is checked for a repeated key once it is whole, by sorting its keys, rather than each
// key against all those before it, which took minutes for a few hundred thousand.
class ValueBuilder final : public nlohmann::json::json_sax_t {
 public:
  JsonValue root;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(number); }
  bool number_unsigned(number_unsigned_t number) override { return Add(number); }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    open.back().next_key = std::move(name);
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& error) override {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ...; last read: '...'"
    std::string_view reason = error.what();
    reason.remove_prefix(std::min(reason.size(), reason.find("] ") + 2));
    return Refuse(reason.substr(0, kLongestReason));
  }

  std::string problem;

 private:
  struct Container {
    std::variant<JsonValue::Array, JsonValue::Object> members;
    std::string next_key;
  };

  bool RepeatsNoKey(const JsonValue::Object& members) {
    std::vector<std::string_view> keys;
    keys.reserve(members.size());
    for (const auto& member : members) keys.push_back(member.first);
    std::ranges::sort(keys);
    const auto repeated = std::ranges::adjacent_find(keys);
    return repeated == keys.end() || Refuse(fmt::format("an object repeats the key \"{}\"",
                                                        repeated->substr(0, kLongestReason)));
  }

  bool Refuse(std::string_view reason) {
    problem = reason;
    return false;
  }

  bool Add(JsonValue value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (Container& parent = open.back();
               auto* items = std::get_if<JsonValue::Array>(&parent.members)) {
      items->push_back(std::move(value));
    } else {
      std::get<JsonValue::Object>(parent.members)
          .emplace_back(std::move(parent.next_key), std::move(value));
    }
    return true;
  }

  template <class Members>
  bool Open(Members members) {
    open.push_back({std::move(members)});
    return open.size() <= kMaxDepth || Refuse(fmt::format("it nests more than {} deep", kMaxDepth));
  }

  bool Close() {
    const auto* members = std::get_if<JsonValue::Object>(&open.back().members);
    if (members && !RepeatsNoKey(*members)) return false;
    JsonValue container = std::visit([](auto& members) { return JsonValue(std::move(members)); },
                                     open.back().members);
    open.pop_back();
    return Add(std::move(container));
  }

  std::vector<Container> open;
};

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* problem) {
  ValueBuilder builder;
  if (text.size() > kMostTextBytes) {
    builder.problem = fmt::format("it is longer than {} MB", kMostTextBytes >> 20);
  } else if (nlohmann::json::sax_parse(text, &builder)) {
    return std::move(builder.root);
  }
  if (problem) *problem = std::move(builder.problem);
  return std::nullopt;
}

}  // namespace Lumbrix
