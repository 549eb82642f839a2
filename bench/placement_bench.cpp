// Placing a guide's dialog clear of what it must leave in sight, at its worst: no place is clear,
// so every scale, every side step and every height is tried before it gives up.

#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "flow/scenes/play_scene.h"
#include "flow/shipped_bundles.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/headless/headless_host.h"
#include "solitaire/tutorial/tutorial_placement.h"

namespace Quindle {
namespace {

constexpr double kFrame = 1.0 / 60;

void PlacingADialogWithNoPlaceClear(benchmark::State& state) {
  Platform::HeadlessHost host;
  FrameLoop loop(host);
  LoadShippedBundles();
  const auto scene = MySceneManager::GetDefault().Navigation<PlayScene>(PlayScene::kTemplate);
  loop.Step(kFrame);
  TutorialHelper::StartDialog(scene, nullptr, "Cards in a row fill the streak bar.", {0, 300, 0},
                              0);
  loop.Step(kFrame);
  const Ref<Node> dialog =
      scene->node().InChildren<TutorialOverlay>()->node().Find("tutorial_dialog_ui");
  // The whole window, and a card's worth of subjects besides.
  Node& canvas = *dialog->Parent();
  const std::vector<TutorialSubject> subjects(30, TutorialSubject::Rectangle(canvas));
  for (auto _ : state) PlaceClear(*dialog, {0, 300, 0}, subjects);
}
BENCHMARK(PlacingADialogWithNoPlaceClear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quindle
