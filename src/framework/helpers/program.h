#pragma once

#include "framework/helpers/singleton_behaviour.h"

namespace Lumbrix {

// The base of the application object. It turns the engine's notifications into four hooks.
class Program : public SingletonBehaviour<Program> {
 protected:
  virtual void OnAppStart() {}
  // Despite its name, when the app goes to the background.
  virtual void OnAppResume() {}
  // When it comes back, with the time it was away by the device's wall clock.
  virtual void OnAppActive(TimeSpan /*time_span*/) {}
  virtual void OnAppExit() {}

 private:
  void OnCreated() final;
  void OnPause(bool paused) final;
  void OnQuit() final { OnAppExit(); }

  bool is_pause = false;
  DateTime leave_time;
};

}  // namespace Lumbrix
