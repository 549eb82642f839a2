// Laying out labels afresh, as a rolling counter and a message that shrinks to fit its box do.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/text/text_layout.h"
#include "platform/headless/headless_host.h"

namespace Engine {
namespace {

void RollingCounter(benchmark::State& state) {
  Platform::HeadlessHost host;
  const FrameLoop loop(host);
  const Rect box{{-150, -30}, {150, 30}};
  int coins = 985'654;
  for (auto _ : state) {
    // The padding keeps the zeros of the lower group: 986004 becomes "986,004", not "986,4".
    const std::string number = fmt::format("{},{:03}", coins / 1000, coins % 1000);
    benchmark::DoNotOptimize(TextLayout(number, {.size = 44, .min_size = 30}, box));
    // Changes the text on each pass, so no two passes in a row lay out the same number.
    coins += 7;
  }
}
BENCHMARK(RollingCounter)->Unit(benchmark::kMicrosecond);

void MessageShrunkToFit(benchmark::State& state) {
  Platform::HeadlessHost host;
  const FrameLoop loop(host);
  const std::string message =
      "Your harvest is ready! Visit the <color=yellow>Apple Orchard</color> to collect 1,250 coins "
      "before the wagon leaves for the market at dawn.";
  for (auto _ : state) {
    // The text and its 600 by 180 box stay the same on each pass, so the time is that of repeating
    // one layout, with sizes from 48 down to 28 allowed.
    benchmark::DoNotOptimize(
        TextLayout(message, {.size = 48, .min_size = 28}, {{-300, -90}, {300, 90}}));
  }
}
BENCHMARK(MessageShrunkToFit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
