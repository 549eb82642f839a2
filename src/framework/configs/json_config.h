#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "framework/configs/channel.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/file_helper.h"
#include "framework/json/json_record.h"

namespace Lumbrix {

// The JSON of a text asset; absent when the asset is missing. Throws, naming the file, when it is
// not JSON.
std::optional<JsonValue> LoadJson(std::string_view file_name);

// The same as a record or a list of them: `LoadJsonAs<std::vector<Crop>>("crops.json")`.
template <class T>
std::optional<T> LoadJsonAs(std::string_view file_name) {
  const std::optional<JsonValue> json = LoadJson(file_name);
  return json ? std::optional(FromJson<T>(*json)) : std::nullopt;
}

// The base of a configuration record (see JsonFields) that has a JSON asset to itself. Nothing is
// cached, so a bundle downloaded during the run takes effect at the next read.
template <class T>
class JsonConfig {
 public:
  static std::optional<T> Get(std::string_view file_name) { return LoadJsonAs<T>(file_name); }
  static std::optional<T> GetDefault() { return Get(DefaultName()); }
  static std::optional<T> GetPlatformDefault() {
    return Get(Channel::kPlatformFolder + ("/" + DefaultName()));
  }

  // The copy that Save wrote, else the asset; absent when it cannot be read.
  static std::optional<T> GetPersistent(std::string_view file_name) try {
    const std::string stored = FileHelper::ReadText(file_name);
    return stored.empty() ? Get(file_name) : ParseJson<T>(StringExtension::FromBase64(stored));
  } catch (const std::exception&) {
    return std::nullopt;
  }

  void Save(std::string_view file_name) const {
    FileHelper::SaveText(file_name, StringExtension::TOBase64(Json().Serialize()));
  }

  T Clone() const { return FromJson<T>(Json()); }

 private:
  static std::string DefaultName() { return Engine::TypeName(typeid(T)) + ".json"; }
  JsonValue Json() const { return ToJson(static_cast<const T&>(*this)); }
};

}  // namespace Lumbrix
