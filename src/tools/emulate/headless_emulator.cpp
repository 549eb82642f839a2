/*
 * Steps one world by a fixed simulated frame time until the batch reports its end, and turns the
 * report and the error log into one result.
 */
#include "tools/emulate/headless_emulator.h"

#include "debug/my_emulator_helper.h"
#include "engine/core/log.h"

namespace Emulate {

using namespace Quindle;

HeadlessEmulator::HeadlessEmulator(const Platform::Options& options) : host(options) {
  host.audio().StopRecording();
}

bool HeadlessEmulator::Run() {
  if (!MyEmulatorHelper::StartEmulator()) return false;
  const EmulatorReport& report = PerWorld<EmulatorReport>();
  const Log& log = PerWorld<Log>();
  // A logged error ends the loop even while the report is unfinished.
  while (!report.finished && log.error_count == 0) {
    host.clock().Advance(MyEmulatorHelper::kHeadlessFrameSeconds);
    loop.Step(MyEmulatorHelper::kHeadlessFrameSeconds);
  }
  return !report.failed && log.error_count == 0;
}

}  // namespace Emulate
