// How many runs of a 30-card level the emulator plays in a second, and what memory that takes. The
// peak is the process's, so the longer batch shows whether it grows with the runs.

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "platform/common/temporary_folder.h"
#include "tools/emulate/headless_emulator.h"

namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void EmulatorBatch(benchmark::State& state) {
  const Platform::TemporaryFolder folder;
  std::filesystem::copy(QUINDLE_BENCH_FOLDER "/levels", folder.path());
  const Platform::Options options{.arguments = {"level_configs=" + folder.path().string(),
                                                fmt::format("number={}", state.range())}};
  for ([[maybe_unused]] auto batch : state) {
    if (!Emulate::HeadlessEmulator(options).Run()) state.SkipWithError("the batch failed");
  }
  state.counters["runs"] = {static_cast<double>(state.range()), benchmark::Counter::kIsRate};
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(EmulatorBatch)->Arg(500)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
