#include <nlohmann/json.hpp>

#include "framework/json/json_value.h"

namespace Lumbrix {
namespace {

// Servers send JSON too, and values are copied and freed recursively.
constexpr std::size_t kMaxDepth = 128;

// Builds a value from the parser's events. An event that returns false ends the parse as failed.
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
    open.back().next_key = name;
    return !open.back().value.Contains(name);
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

 private:
  struct Container {
    JsonValue value;
    std::string next_key;
  };

  bool Add(JsonValue value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (Container& parent = open.back(); parent.value.IsArray()) {
      parent.value.Append(std::move(value));
    } else {
      parent.value.Set(parent.next_key, std::move(value));
    }
    return true;
  }

  bool Open(JsonValue container) {
    open.push_back({std::move(container)});
    return open.size() <= kMaxDepth;
  }

  bool Close() {
    JsonValue container = std::move(open.back().value);
    open.pop_back();
    return Add(std::move(container));
  }

  std::vector<Container> open;
};

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
  ValueBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.root);
}

}  // namespace Lumbrix
