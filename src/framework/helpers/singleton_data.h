#pragma once

#include "engine/core/type_name.h"
#include "framework/helpers/log_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/json/json_record.h"
#include "framework/lumbrix.h"

namespace Lumbrix {

// The base of a record (see JsonFields) of which a world has one, kept in the preferences under its
// type's name. A stored copy that cannot be read gives a default record.
template <class T>
class SingletonData {
 public:
  static T& Get() { return PerWorld<Slot>().instance; }

  // Hands this record to the preferences, which store it with their next flush.
  void FlushData() const {
    LogHelper::Log("Save Completed:" + Key());
    PlayerPrefsHelper::SetString(Key(), ToJson(static_cast<const T&>(*this)).Serialize());
  }

 private:
  static std::string Key() { return TypeName(typeid(T)); }

  struct Slot {
    T instance = ParseJson<T>(PlayerPrefsHelper::GetString(Key())).value_or(T());
  };
};

}  // namespace Lumbrix
