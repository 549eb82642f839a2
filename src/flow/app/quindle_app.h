#pragma once

#include "framework/helpers/program.h"

namespace Quindle {

// The application object. It begins the start-up chain, saves whenever the player leaves, and
// starts afresh at the hub when they have been away for long, unless they left in a video.
class QuindleApp final : public Program {
 public:
  // Whether the start-up chain has reached the hub.
  bool HasStarted() const { return start_application; }

 private:
  void OnAppStart() override;
  void OnAppResume() override;
  void OnAppActive(TimeSpan time_span) override;
  void OnAppExit() override;

  bool start_application = false;
};

}  // namespace Quindle
