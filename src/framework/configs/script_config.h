#pragma once

#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "framework/configs/channel.h"
#include "framework/helpers/loader_helper.h"

namespace Lumbrix {

// The base of a configuration record that is an asset type of its own (see Engine::Asset), so that
// it is decoded once and shared. Null when its asset is missing.
template <class T>
class ScriptConfig {
 public:
  static Asset<T> Get(std::string_view file_name) { return LoaderHelper::GetAsset<T>(file_name); }
  static Asset<T> GetDefault() { return Get(DefaultName()); }
  static Asset<T> GetPlatformDefault() {
    return Get(Channel::kPlatformFolder + ("/" + DefaultName()));
  }

 private:
  static std::string DefaultName() { return TypeName(typeid(T)) + ".asset"; }
};

}  // namespace Lumbrix
