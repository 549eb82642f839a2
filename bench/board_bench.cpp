// The play screen without drawing. A frame should cost under 1 ms, and a level should run at 200
// times real time or more.

#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "flow/scenes/play_scene.h"
#include "flow/shipped_bundles.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/headless/headless_host.h"
#include "solitaire/my_solitaire_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerMove = 30;

// Thirty cards in four overlapping rows.
SolitaireStart ThirtyCards() {
  SolitaireStart start{.level_return_config = LevelReturnConfig::Default(),
                       .chapter_config = MySolitaireHelper::GetDefaultChapterConfig()};
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 6 + row; ++i) {
      start.level_config.cards.push_back(
          {.card_type = kNormalCard, .position = {(i - row / 2.f) * 1.65f - 4, 2.7f - row, 0}});
    }
  }
  return start;
}

Ref<SolitaireBoard> OpenLevel(const SolitaireStart& start) {
  const auto scene = MySceneManager::GetDefault().Navigation<PlayScene>(PlayScene::kTemplate);
  scene->StartPlay(start.chapter_config, start, nullptr);
  return scene->Board();
}

// Plays the first card that matches, else draws, else gives up.
void Move(SolitaireBoard& board) {
  if (board.game_state != GameState::kRunning) return;
  for (const Ref<Poker>& poker : board.top_desk_pokers) {
    if (!board.right_hand_system->EatingPoker(*poker)) continue;
    board.StartRoutine(board.FindPoker(poker));
    return;
  }
  if (!board.NextHandPoker()) board.StartLevelGiveup();
  board.streak_system->NextPoker();
  board.play_coins_system.NextPoker();
}

// From opening the screen to the result, at two moves a second.
void WholeLevel(benchmark::State& state) {
  Platform::HeadlessHost host;
  FrameLoop loop(host);
  LoadShippedBundles();
  const SolitaireStart start = ThirtyCards();
  double frames = 0;
  for (auto _ : state) {
    const Ref<SolitaireBoard> board = OpenLevel(start);
    PerWorld<LatestLevel>().result.reset();
    for (int frame = 1; !PerWorld<LatestLevel>().result; ++frame, ++frames) {
      if (frame % kFramesPerMove == 0) Move(*board);
      host.clock().Advance(kFrame);  // or no sound would ever end
      loop.Step(kFrame);
    }
  }
  using benchmark::Counter;
  state.counters["per_frame"] = Counter(frames, Counter::kIsRate | Counter::kInvert);
  state.counters["times_real_time"] = Counter(frames * kFrame, Counter::kIsRate);
}
BENCHMARK(WholeLevel)->Unit(benchmark::kMillisecond);

// Building a level and dropping the one before, which no speeding up of time makes cheaper.
void OpeningALevel(benchmark::State& state) {
  Platform::HeadlessHost host;
  FrameLoop loop(host);
  LoadShippedBundles();
  const SolitaireStart start = ThirtyCards();
  for (auto _ : state) {
    OpenLevel(start);
    loop.Step(kFrame);
  }
}
BENCHMARK(OpeningALevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quindle
