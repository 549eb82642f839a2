#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/json_text.h"
#include "platform/date_time.h"

namespace Lumbrix {

// A JSON value: null, boolean, number (always a double), string, array, or an object that keeps its
// members in the order they were added. Reading never fails: a value of the wrong kind reads as 0,
// false, empty or absent, so lookups can be chained, as in `reply["player"]["level"].AsInt()`.
//
// The As... readers are strict and take only their own kind; the To... readers convert.
class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;

  JsonValue() = default;
  JsonValue(bool flag) : value(flag) {}
  template <class Number>
    requires std::integral<Number> || std::floating_point<Number>
  JsonValue(Number number) : value(static_cast<double>(number)) {}
  JsonValue(const char* text) : value(std::string(text)) {}
  JsonValue(std::string_view text) : value(std::string(text)) {}
  JsonValue(std::string text) : value(std::move(text)) {}
  JsonValue(Platform::DateTime moment);  // as ISO 8601 text
  JsonValue(Array items) : value(std::move(items)) {}
  JsonValue(Object members) : value(std::move(members)) {}
  template <class T>
  JsonValue(const std::optional<T>& maybe) : JsonValue(maybe ? JsonValue(*maybe) : JsonValue()) {}

  // The longest text that Parse reads. Nothing the game keeps comes near it: a save has to fit
  // into one upload of this size to reach the cloud, and a level is a small fraction of it. Past
  // it, a text is refused before it is read, rather than take gigabytes and minutes to read.
  static constexpr std::size_t kMostTextBytes = Engine::kMostJsonTextBytes;

  // Absent for anything but standard JSON, for an object that repeats a key, and for a text
  // longer than kMostTextBytes. The reason then goes to `problem`, if given, with the line and
  // column where the text stops being JSON.
  static std::optional<JsonValue> Parse(std::string_view text, std::string* problem = nullptr);
  // Compact text with numbers of at most 15 digits. Throws for a number that is not finite.
  std::string Serialize() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsNumber() const { return std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  bool AsBool() const;
  int AsInt() const;        // 0 unless a whole number that fits
  double AsDouble() const;  // not-a-number unless a number
  std::optional<std::string> AsText() const;
  std::optional<Platform::DateTime> AsDateTime() const;  // a zoned text gives local time

  double ToNumber() const;  // also from a boolean or a numeric string
  int ToInt() const;        // ToNumber, cut towards zero and clamped
  std::int64_t ToLong() const;
  std::optional<std::string> ToText() const;  // also from a number or a boolean
  Platform::DateTime ToDateTime() const;      // the smallest date-time when there is none

  // Both are empty for a value of another kind. A temporary gives a copy, which is safe to loop
  // over.
  const Array& Items() const&;
  Array Items() && { return Items(); }
  const Object& Members() const&;
  Object Members() && { return Members(); }

  // The member of that key, or null.
  const JsonValue& operator[](std::string_view key) const&;
  JsonValue operator[](std::string_view key) && { return (*this)[key]; }
  const JsonValue* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // These turn a value of another kind into an empty object or array first.
  JsonValue& Member(std::string_view key);                 // added as null when missing
  JsonValue& Set(std::string_view key, JsonValue member);  // returns this object, for chaining
  JsonValue& Append(JsonValue item);                       // returns this array

  void Remove(std::string_view key);

  bool operator==(const JsonValue& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Object> value;
};

}  // namespace Lumbrix
