#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "framework/json/json_value.h"

namespace Lumbrix {

// Ties a record's fields to JSON keys, once for both reading and writing:
//
//   struct Crop {
//     void Bind(JsonFields& fields) { fields("name", name)("days", days); }
//     std::string name;
//     int days = 3;
//   };
//   Crop crop = FromJson<Crop>(json);
//
// Reading is tolerant. Unknown keys are ignored, a missing or null key leaves the field's default,
// and numbers and texts convert into each other, as tables exported from spreadsheets need. Fields
// may be booleans, numbers, enumerations, texts, date-times, vectors ({"x", "y", "z"}), JsonValues,
// other records, and optionals, vectors or maps by text of any of these.
class JsonFields {
 public:
  explicit JsonFields(const JsonValue* source) : source(source) {}
  explicit JsonFields(JsonValue* target) : target(target) {}

  template <class T>
  JsonFields& operator()(std::string_view key, T& field);

 private:
  const JsonValue* source = nullptr;
  JsonValue* target = nullptr;
};

// An object's members as a field, where their order matters.
template <class T>
using OrderedMap = std::vector<std::pair<std::string, T>>;

namespace JsonDetail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = std::same_as<std::remove_const_t<typename T::value_type::first_type>, std::string>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>> && !Map<T>;
template <class T>
concept Vector = std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3>;
template <class T>
concept Record = Vector<T> || requires(T record, JsonFields fields) { record.Bind(fields); };

template <Record T>
void BindRecord(T& record, JsonFields fields) {
  if constexpr (Vector<T>) {
    fields("x", record.x)("y", record.y);
    if constexpr (std::same_as<T, glm::vec3>) fields("z", record.z);
  } else {
    record.Bind(fields);
  }
}

bool ToFlag(const JsonValue& json);
// The double that prints as the float does: 0.1 rather than 0.100000001490116.
double Widen(float number);

}  // namespace JsonDetail

template <class T>
T FromJson(const JsonValue& json) {
  using namespace JsonDetail;
  T result{};
  if constexpr (Record<T>) {
    BindRecord(result, JsonFields(&json));
  } else if constexpr (Optional<T>) {
    if (!json.IsNull()) result = FromJson<typename T::value_type>(json);
  } else if constexpr (Map<T>) {
    for (const auto& [key, member] : json.Members()) {
      result.insert(result.end(), {key, FromJson<typename T::value_type::second_type>(member)});
    }
  } else if constexpr (List<T>) {
    for (const auto& item : json.Items()) result.push_back(FromJson<typename T::value_type>(item));
  } else if constexpr (std::same_as<T, std::string>) {
    result = json.ToText().value_or("");
  } else if constexpr (std::same_as<T, Platform::DateTime>) {
    result = json.ToDateTime();
  } else if constexpr (std::same_as<T, bool>) {
    result = ToFlag(json);
  } else if constexpr (std::floating_point<T>) {
    result = static_cast<T>(json.ToNumber());
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    result = static_cast<T>(sizeof(T) > sizeof(int) ? json.ToLong() : json.ToInt());
  } else {
    result = json;
  }
  return result;
}

template <class T>
JsonValue ToJson(const T& value) {
  using namespace JsonDetail;
  if constexpr (Record<T>) {
    JsonValue object = JsonValue::Object();
    BindRecord(const_cast<T&>(value), JsonFields(&object));  // writing changes no field
    return object;
  } else if constexpr (Optional<T>) {
    return value ? ToJson(*value) : JsonValue();
  } else if constexpr (Map<T>) {
    JsonValue object = JsonValue::Object();
    for (const auto& [key, member] : value) object.Set(key, ToJson(member));
    return object;
  } else if constexpr (List<T>) {
    JsonValue::Array items;
    for (const auto& item : value) items.push_back(ToJson<typename T::value_type>(item));
    return items;
  } else if constexpr (std::same_as<T, float>) {
    return Widen(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else {
    return value;
  }
}

// The record in a JSON text; absent when the text is not JSON, with the reason in `problem`.
template <class T>
std::optional<T> ParseJson(std::string_view text, std::string* problem = nullptr) {
  const std::optional<JsonValue> json = JsonValue::Parse(text, problem);
  return json ? std::optional(FromJson<T>(*json)) : std::nullopt;
}

template <class T>
JsonFields& JsonFields::operator()(std::string_view key, T& field) {
  if (target) {
    target->Set(key, ToJson(field));
  } else if (const JsonValue& member = (*source)[key]; !member.IsNull()) {
    field = FromJson<T>(member);
  }
  return *this;
}

}  // namespace Lumbrix
