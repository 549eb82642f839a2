/*
 * Answers from two flags and within the call itself, so a callback has already run when the method
 * returns.
 */
#pragma once

#include "services/device/analytics_service.h"

namespace Quindle {

// Only the switch: nothing is ever collected.
struct StandInAnalytics final : AnalyticsService {
  void CheckDependencies(std::function<void(bool)> callback) override { callback(available); }
  void SetCollectionEnabled(bool enabled) override { collection_enabled = enabled; }
  void FetchPrivacyUrl(std::function<void(const std::string&)> callback) override {
    // When unavailable the callback is not called at all, so a caller must not wait for it.
    if (available) callback("https://www.example.com/quindle/privacy");
  }

  bool available = true;
  bool collection_enabled = false;
};

}  // namespace Quindle
