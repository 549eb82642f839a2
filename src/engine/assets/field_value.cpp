/*
 * Turns single JSON values into typed C++ values and resolves the node paths and asset names among
 * them. The typed getters check the JSON first and report a mismatch through Expected, which
 * always throws, so the lines after a check can rely on it. List items and object members come
 * back as new FieldValues that share their parent's context.
 */
#include "engine/assets/field_value.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/json_text.h"
#include "engine/core/color_text.h"
#include "engine/core/misses.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace Engine {

bool FieldValue::IsNull() const { return value->is_null(); }
bool FieldValue::IsNumber() const { return value->is_number(); }
bool FieldValue::IsString() const { return value->is_string(); }
bool FieldValue::IsList() const { return value->is_array(); }

bool FieldValue::AsBool() const {
  if (!value->is_boolean()) Expected("true or false");
  return value->get<bool>();
}

std::int64_t FieldValue::AsInteger() const {
  // The check is on how the number was written: 2 passes, while 2.0 is stored as a float and
  // refused.
  if (!value->is_number_integer()) Expected("a whole number");
  return value->get<std::int64_t>();
}

double FieldValue::AsNumber() const {
  if (!IsNumber()) Expected("a number");
  return value->get<double>();
}

const std::string& FieldValue::AsString() const {
  if (!IsString()) Expected("a text");
  return value->get_ref<const std::string&>();
}

std::vector<FieldValue> FieldValue::AsList() const {
  if (!IsList()) Expected("a list");
  std::vector<FieldValue> items;
  items.reserve(value->size());
  // Each item only points at its JSON and at the shared context, so both must outlive the list.
  for (const auto& item : *value) items.emplace_back(item, *where);
  return items;
}

std::vector<std::pair<std::string_view, FieldValue>> FieldValue::AsMembers() const {
  if (!value->is_object()) Expected("an object");
  std::vector<std::pair<std::string_view, FieldValue>> members;
  members.reserve(value->size());
  for (const auto& [key, member] : value->get_ref<const nlohmann::ordered_json::object_t&>()) {
    members.emplace_back(key, FieldValue(member, *where));
  }
  return members;
}

std::vector<float> FieldValue::AsFloats(size_t least, size_t most) const {
  if (!IsList() || value->size() < least || value->size() > most) {
    Expected(least == most ? fmt::format("{} numbers", least)
                           : fmt::format("{} to {} numbers", least, most));
  }
  std::vector<float> numbers;
  for (const FieldValue& item : AsList()) numbers.push_back(static_cast<float>(item.AsNumber()));
  return numbers;
}

Color FieldValue::AsColor() const {
  const std::optional<Color> color = ParseColor(AsString());
  if (!color) Expected("a colour such as \"#5A3313\"");
  return *color;
}

size_t FieldValue::AsChoice(std::span<const char* const> names) const {
  for (size_t i = 0; i < names.size(); ++i) {
    if (AsString() == names[i]) return i;
  }
  Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

Node& FieldValue::AsNode() const {
  std::string_view path = AsString();
  Node* from = where->node;
  // With the node `body` as context, "arm" is looked up from `body`, while "/arm" is looked up as
  // "arm" from `top`.
  if (path.starts_with('/')) {
    from = where->top;
    path.remove_prefix(1);
  }
  // A context without a node ends in the same error as a path that leads nowhere.
  const Ref<Node> found = from ? from->TryFind(path) : nullptr;
  if (!found) Expected("the path of a node");
  return *found;
}

std::optional<AssetSource> FieldValue::LocateAsset(const std::string& full_name) const {
  auto source = PerWorld<Assets>().Locate(full_name, where->bundle);
  // Strict reading stops at the first missing asset; otherwise the miss is recorded and the caller
  // gets an empty result to carry on with.
  if (!source && where->strict) throw AssetError("there is no asset " + full_name);
  if (!source) RecordMiss("asset", full_name);
  return source;
}

void FieldValue::Expected(std::string_view what) const {
  constexpr size_t kLongestQuote = 60;
  // Cuts the quoted JSON to 60 bytes, so that a large object cannot swamp the message.
  throw AssetError(
      fmt::format("expected {}, found {}", what, value->dump().substr(0, kLongestQuote)));
}

nlohmann::ordered_json ParseJsonAsset(const AssetSource& source) {
  std::string problem;
  std::optional<nlohmann::ordered_json> json =
      ReadJsonText(source.Read(), /*comments=*/true, &problem);
  if (!json) throw AssetError(source.Path() + ": " + problem);
  return std::move(*json);
}

}  // namespace Engine
