#pragma once

#include <functional>

namespace Quindle {

// Stands in for a phone's analytics service, which collects nothing until it is switched on. This
// one needs nothing and never collects anything. Reached through `PerWorld<Analytics>()`.
struct Analytics {
  // Tells whether the device has what the service needs.
  void CheckDependencies(const std::function<void(bool available)>& callback) { callback(true); }

  bool collection_enabled = false;
};

}  // namespace Quindle
