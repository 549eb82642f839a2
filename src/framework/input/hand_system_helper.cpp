#include "framework/input/hand_system_helper.h"

#include "engine/ui/event_system.h"

namespace Lumbrix {

void HandSystemHelper::AppendBusy(const std::string& key) {
  if (disable_busys.insert(key).second) UpdateSystem();
}

void HandSystemHelper::RemoveBusy(const std::string& key) {
  disable_busys.erase(key);
  UpdateSystem();
}

void HandSystemHelper::ClearBusy() {
  disable_busys.clear();
  UpdateSystem();
}

void HandSystemHelper::AppendCover() {
  ++covers;
  UpdateSystem();
}

void HandSystemHelper::RemoveCover() {
  --covers;
  UpdateSystem();
}

void HandSystemHelper::UpdateSystem() const {
  PerWorld<EventSystem>().SetEnabled(covers > 0 || !IsBusying());
}

}  // namespace Lumbrix
