#pragma once

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/engine.h"
#include "platform/headless/headless_host.h"

namespace Engine {

// A fresh, empty world on a headless host. The test fails if it logs an error that it does not take
// with `TakeErrors`.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() { Restart(); }
  ~EngineTest() override { EXPECT_EQ(errors, std::vector<std::string>()); }

  // A new world on the same host, without the notice of quitting.
  void Restart() {
    loop.emplace(host);
    PerWorld<Log>().on_entry.Add([this](const LogEntry& entry) {
      if (entry.level == LogLevel::kError) errors.push_back(entry.message);
    });
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      host.clock().Advance(kFrame);
      loop->Step(kFrame);
    }
  }
  void RunFor(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  Platform::HeadlessHost host;
  std::vector<std::string> errors;
  std::optional<FrameLoop> loop;
};

}  // namespace Engine
