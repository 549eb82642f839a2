#pragma once

#include "framework/helpers/orvel_events.h"
#include "framework/helpers/singleton_behaviour.h"

namespace Lumbrix {

// Tells listeners, once each, for how many seconds the app was without the focus.
class AppActiveHelper final : public SingletonBehaviour<AppActiveHelper> {
 public:
  void Append(OrvelEventFloat::Callback handler) { orvel_event_float.Add(std::move(handler)); }

 private:
  void OnCreated() override;
  void OnFocus(bool focused) override;

  OrvelEventFloat orvel_event_float;
  DateTime leave_data_time;
};

}  // namespace Lumbrix
