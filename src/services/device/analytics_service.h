#pragma once

#include <functional>
#include <string>

namespace Quindle {

// The device's analytics service, which collects nothing until it is switched on.
class AnalyticsService {
 public:
  static AnalyticsService& Get();
  virtual ~AnalyticsService() = default;

  // Tells whether the device has what the service needs.
  virtual void CheckDependencies(std::function<void(bool available)> callback) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  // The page on which this player can see and erase what was collected. A failure calls nothing.
  virtual void FetchPrivacyUrl(std::function<void(const std::string&)> callback) = 0;
};

}  // namespace Quindle
