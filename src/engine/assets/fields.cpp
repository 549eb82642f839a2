/*
 * Applies JSON objects to the members an object has bound, and copies those members between two
 * objects of one type. Both go through function pointers stored with each field, which lead to the
 * ReadField and CopyField overloads for its type; the plain readers are below.
 */
#include "engine/assets/fields.h"

#include <algorithm>

namespace Engine {

// Members that the JSON leaves out keep their present values, and those read before an error stay
// changed.
void Fields::Read(const FieldValue& object) const {
  for (const auto& member : object.AsMembers()) {
    const std::string_view name = member.first;
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const Field& each) { return each.name == name; });
    if (field == fields.end()) throw AssetError("unknown field " + std::string(name));
    ReadingAt([&] { return name; }, [&] { field->read(member.second, field->member); });
  }
}

void Fields::CopyFrom(const Fields& original, const CloneMap& map) const {
  for (size_t i = 0; i < fields.size(); ++i) {
    // Fields pair up by position alone, so both objects must have bound the same members in the
    // same order.
    fields[i].copy(original.fields[i].member, fields[i].member, map);
  }
}

void ReadField(const FieldValue& value, bool& out) { out = value.AsBool(); }
void ReadField(const FieldValue& value, std::string& out) { out = value.AsString(); }
void ReadField(const FieldValue& value, Color& out) { out = value.AsColor(); }

void ReadField(const FieldValue& value, Vec2& out) {
  if (value.IsNumber()) {
    out = Vec2(value.AsNumber());
  } else {
    const auto numbers = value.AsFloats(2, 2);
    out = {numbers[0], numbers[1]};
  }
}

void ReadField(const FieldValue& value, glm::vec4& out) {
  if (value.IsNumber()) {
    out = glm::vec4(value.AsNumber());
  } else {
    const auto numbers = value.AsFloats(4, 4);
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
  }
}

void ReadField(const FieldValue& value, Vec3& out) {
  const auto numbers = value.AsFloats(2, 3);
  out = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

}  // namespace Engine
