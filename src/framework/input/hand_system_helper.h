#pragma once

#include <set>
#include <string>

#include "framework/helpers/singleton_behaviour.h"

namespace Lumbrix {

// The lock on all pointer input: while any key is held, no widget of any scene is reached.
class HandSystemHelper final : public SingletonBehaviour<HandSystemHelper> {
 public:
  void AppendBusy(const std::string& key);
  void RemoveBusy(const std::string& key);
  void ClearBusy();
  bool IsBusying() const { return !disable_busys.empty(); }

  // The keys have no effect while a `TouchCover` keeps the pointer off the scenes in their place.
  void AppendCover();
  void RemoveCover();

  // Brings the UI's event system in line with the keys.
  void UpdateSystem() const;

 private:
  std::set<std::string> disable_busys;
  int covers = 0;
};

}  // namespace Lumbrix
