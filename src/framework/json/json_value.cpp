#include "framework/json/json_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "framework/extensions/number_text.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace Lumbrix {
namespace {

using Platform::DateTime;

const Platform::TimeZone& Zone() { return Engine::GetHost().clock().zone(); }

}  // namespace

JsonValue::JsonValue(DateTime moment) : value(moment.ToRoundTrip(Zone())) {}

bool JsonValue::AsBool() const { return IsBool() && std::get<bool>(value); }

int JsonValue::AsInt() const { return AsDouble() == ToInt() ? ToInt() : 0; }

double JsonValue::AsDouble() const {
  return IsNumber() ? std::get<double>(value) : std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::string> JsonValue::AsText() const {
  if (IsString()) return std::get<std::string>(value);
  return std::nullopt;
}

std::optional<DateTime> JsonValue::AsDateTime() const {
  if (!IsString()) return std::nullopt;
  const std::optional<DateTime> moment = DateTime::Parse(std::get<std::string>(value), Zone());
  const bool universal = moment && moment->Kind() == Platform::DateTimeKind::kUtc;
  return universal ? moment->ToLocalTime(Zone()) : moment;
}

double JsonValue::ToNumber() const {
  if (IsNumber()) return std::get<double>(value);
  if (IsString()) return ParseNumber<double>(std::get<std::string>(value)).value_or(0);
  return AsBool() ? 1 : 0;
}

int JsonValue::ToInt() const { return TruncateClamped<int>(ToNumber()); }

std::int64_t JsonValue::ToLong() const {
  // Ticks are stored as text because a double cannot hold them; keep every digit.
  if (IsString()) {
    if (const auto exact = ParseNumber<std::int64_t>(std::get<std::string>(value))) return *exact;
  }
  return TruncateClamped<std::int64_t>(ToNumber());
}

std::optional<std::string> JsonValue::ToText() const {
  if (IsNumber()) return GeneralNumberText(AsDouble());
  if (IsBool()) return AsBool() ? "true" : "false";
  return AsText();
}

DateTime JsonValue::ToDateTime() const { return AsDateTime().value_or(DateTime()); }

const JsonValue::Array& JsonValue::Items() const& {
  static const Array kNone;
  return IsArray() ? std::get<Array>(value) : kNone;
}

const JsonValue::Object& JsonValue::Members() const& {
  static const Object kNone;
  return IsObject() ? std::get<Object>(value) : kNone;
}

const JsonValue& JsonValue::operator[](std::string_view key) const& {
  static const JsonValue kNull;
  const JsonValue* member = Find(key);
  return member ? *member : kNull;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [name, member] : Members()) {
    if (name == key) return &member;
  }
  return nullptr;
}

JsonValue& JsonValue::Member(std::string_view key) {
  if (!IsObject()) value = Object();
  Object& members = std::get<Object>(value);
  for (auto& [name, member] : members) {
    if (name == key) return member;
  }
  return members.emplace_back(key, JsonValue()).second;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue member) {
  Member(key) = std::move(member);
  return *this;
}

JsonValue& JsonValue::Append(JsonValue item) {
  if (!IsArray()) value = Array();
  std::get<Array>(value).push_back(std::move(item));
  return *this;
}

void JsonValue::Remove(std::string_view key) {
  if (!IsObject()) return;
  std::erase_if(std::get<Object>(value), [key](const auto& member) { return member.first == key; });
}

bool JsonValue::operator==(const JsonValue& other) const { return value == other.value; }

}  // namespace Lumbrix
