#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/bundle.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Node;

// One JSON value of a data file, with what is needed to resolve the names in it. Asking for the
// wrong type throws AssetError, to which each caller on the way out adds its part of the place.
class FieldValue {
 public:
  struct Context {
    // Assets are looked for here first.
    std::shared_ptr<const Bundle> bundle;
    // Paths start at `node`, or at `top` when they begin with a slash.
    Node* node = nullptr;
    Node* top = nullptr;
    // A missing asset is an error instead of a recorded miss.
    bool strict = false;
  };

  FieldValue(const nlohmann::ordered_json& json, const Context& context)
      : value(&json), where(&context) {}

  const nlohmann::ordered_json& json() const { return *value; }
  const Context& context() const { return *where; }

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;

  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  std::vector<FieldValue> AsList() const;
  std::vector<std::pair<std::string_view, FieldValue>> AsMembers() const;

  // A list of `least` to `most` numbers.
  std::vector<float> AsFloats(size_t least, size_t most) const;
  // "#RRGGBB" or "#RRGGBBAA".
  Color AsColor() const;
  // The place of this name among `names`.
  size_t AsChoice(std::span<const char* const> names) const;
  Node& AsNode() const;
  std::optional<AssetSource> LocateAsset(const std::string& full_name) const;

  [[noreturn]] void Expected(std::string_view what) const;

 private:
  const nlohmann::ordered_json* value;
  const Context* where;
};

// Parses a data file, which may hold comments. An error names the file and the line.
nlohmann::ordered_json ParseJsonAsset(const AssetSource& source);

// Runs `read`, and puts the place in front of any error.
template <class Place, class Read>
void ReadingAt(Place place, Read read) {
  try {
    read();
  } catch (const AssetError& error) {
    throw AssetError(std::string(place()) + ": " + error.what());
  }
}

}  // namespace Engine
