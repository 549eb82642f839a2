#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/field_value.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace Engine {

// From each node and component of a subtree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// The members that an object's `Bind` names: `fields("plank", plank)("taps", taps_left)`.
//
// A member can be a bool, number, text, Vec2, Vec3, glm::vec4, Color, an enum with `EnumNames`, a
// `Ref` (given as a path), an `Asset` (given by name), a record with a `Bind` of its own, or an
// optional or vector of any of these. Any other type needs a `ReadField` overload beside it.
class Fields {
 public:
  template <class T>
  static Fields Of(T& object) {
    Fields fields;
    object.Bind(fields);
    return fields;
  }

  template <class T>
  Fields& operator()(std::string_view name, T& member);

  // Sets the members that `object` names; an unknown name is an error.
  void Read(const FieldValue& object) const;
  // Handles that point into the cloned subtree are moved to the copy.
  void CopyFrom(const Fields& original, const CloneMap& map) const;

 private:
  struct Field {
    std::string_view name;
    void* member;
    void (*read)(const FieldValue& value, void* member);
    void (*copy)(const void* from, void* to, const CloneMap& map);
  };

  std::vector<Field> fields;
};

template <class T>
concept Bindable = requires(T record, Fields& fields) { record.Bind(fields); };

void ReadField(const FieldValue& value, bool& out);
void ReadField(const FieldValue& value, std::string& out);
void ReadField(const FieldValue& value, Color& out);
// One number stands for all axes.
void ReadField(const FieldValue& value, Vec2& out);
void ReadField(const FieldValue& value, glm::vec4& out);
// Two or three numbers; z is 0 when left out.
void ReadField(const FieldValue& value, Vec3& out);

template <std::integral T>
void ReadField(const FieldValue& value, T& out) {
  out = static_cast<T>(value.AsInteger());
}

template <std::floating_point T>
void ReadField(const FieldValue& value, T& out) {
  out = static_cast<T>(value.AsNumber());
}

template <class T>
  requires std::is_enum_v<T>
void ReadField(const FieldValue& value, T& out) {
  out = static_cast<T>(value.AsChoice(EnumNames(T{})));
}

template <Bindable T>
void ReadField(const FieldValue& value, T& out) {
  Fields::Of(out).Read(value);
}

template <class T>
void ReadField(const FieldValue& value, Ref<T>& out) {
  if (value.IsNull()) {
    out = nullptr;
  } else if (!(out = value.AsNode().TryFind<T>("."))) {
    value.Expected("the path of a node that has this field's kind of component");
  }
}

template <class T>
void ReadField(const FieldValue& value, Asset<T>& out) {
  const auto source =
      value.IsNull() ? std::nullopt : value.LocateAsset(Assets::FullName<T>(value.AsString()));
  out = source ? PerWorld<Assets>().Read<T>(*source) : nullptr;
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& out) {
  if (value.IsNull()) return out.reset();
  ReadField(value, out ? *out : out.emplace());
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& out) {
  out.clear();
  for (const FieldValue& item : value.AsList()) ReadField(item, out.emplace_back());
}

template <class T>
void CopyField(const T& from, T& to, const CloneMap& map) {
  to = from;
  // `Bind` only takes addresses, so the original is not changed.
  if constexpr (Bindable<T>) Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), map);
}

template <class T>
void CopyField(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
  const auto copy = map.find(dynamic_cast<const Object*>(from.Get()));
  to = copy == map.end() ? from : Ref<Object>(copy->second).As<T>();
}

template <class T>
void CopyField(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
  to.resize(from.size());
  for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], map);
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& member) {
  fields.push_back(
      {name, &member,
       [](const FieldValue& value, void* to) { ReadField(value, *static_cast<T*>(to)); },
       [](const void* from, void* to, const CloneMap& map) {
         CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), map);
       }});
  return *this;
}

}  // namespace Engine
