#pragma once

#include "engine/core/frame_loop.h"
#include "platform/headless/headless_host.h"

namespace Emulate {

// A world for the emulator's batches, on simulated time and without window, sound or stored data.
class HeadlessEmulator {
 public:
  explicit HeadlessEmulator(const Platform::Options& options);

  // Does what the options' arguments ask, as fast as it can. False when that failed, or when the
  // game itself met an error, after which no figure could be trusted.
  bool Run();

 private:
  Platform::HeadlessHost host;
  Engine::FrameLoop loop{host};
};

}  // namespace Emulate
