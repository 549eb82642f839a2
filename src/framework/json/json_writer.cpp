#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/extensions/number_text.h"
#include "framework/json/json_value.h"

namespace Lumbrix {
namespace {

// Whatever is written must parse again, so control characters are escaped and bytes that are not
// UTF-8 are replaced. Stored saves also have their slashes escaped.
void WriteString(const std::string& text, std::string& out) {
  constexpr int kCompact = -1;
  const auto replace = nlohmann::json::error_handler_t::replace;
  for (const char c : nlohmann::json(text).dump(kCompact, ' ', /*ensure_ascii=*/false, replace)) {
    if (c == '/') out += '\\';
    out += c;
  }
}

void WriteNumber(double number, std::string& out) {
  // Rounded to 15 digits, the very largest numbers would be too large to read again.
  constexpr double kLargest = 1.79769313486231e308;
  if (!std::isfinite(number))
    throw std::domain_error("JSON cannot hold a number that is not finite");
  out += GeneralNumberText(std::clamp(number, -kLargest, kLargest));
}

void Write(const JsonValue& value, std::string& out);

void WriteArray(const JsonValue::Array& items, std::string& out) {
  out += '[';
  for (const JsonValue& item : items) {
    if (&item != &items.front()) out += ',';
    Write(item, out);
  }
  out += ']';
}

void WriteObject(const JsonValue::Object& members, std::string& out) {
  out += '{';
  for (const auto& member : members) {
    if (&member != &members.front()) out += ',';
    WriteString(member.first, out);
    out += ':';
    Write(member.second, out);
  }
  out += '}';
}

void Write(const JsonValue& value, std::string& out) {
  if (value.IsArray()) return WriteArray(value.Items(), out);
  if (value.IsObject()) return WriteObject(value.Members(), out);
  if (value.IsString()) return WriteString(*value.AsText(), out);
  if (value.IsNumber()) return WriteNumber(value.AsDouble(), out);
  out += value.ToText().value_or("null");
}

}  // namespace

std::string JsonValue::Serialize() const {
  std::string out;
  Write(*this, out);
  return out;
}

}  // namespace Lumbrix
