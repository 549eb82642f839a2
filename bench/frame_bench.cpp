// A frame without drawing, over 2,000 nodes and 200 tweens. The aim is under 0.3 ms.

#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "platform/headless/headless_host.h"

namespace Engine {
namespace {

constexpr int kTweenedGroups = 200;
constexpr int kNodesInGroup = 10;

void FrameWithoutDrawing(benchmark::State& state) {
  Platform::HeadlessHost host;
  FrameLoop loop(host);
  std::vector<Ref<Node>> parts;
  for (int i = 0; i < kTweenedGroups; ++i) {
    const Ref<Node> group = Node::Create("group");
    group->MoveTo({1, 1}, 1).SetLoops(kEndless, Loop::kYoyo);
    for (int part = 1; part < kNodesInGroup; ++part) {
      parts.push_back(Node::Create("part", group));
      parts.back()->Add<SpriteRenderer>();
    }
  }
  for (auto _ : state) {
    loop.Step(1.0 / 60);
    // Matrices are worked out on demand, so without this the tweens would look cheaper than they
    // are.
    for (const Ref<Node>& part : parts) benchmark::DoNotOptimize(part->WorldMatrix());
  }
}
BENCHMARK(FrameWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
