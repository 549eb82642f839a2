#include "engine/clips/clip_player.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using LevelResultPanelTest = ContentTest;

// The result screen waits half a second before its rows and title grow in. A wooden frame that
// stood grown before then would stand empty.
TEST_F(LevelResultPanelTest, TheFrameGrowsWithTheRowsAndNeverStandsEmpty) {
  constexpr double kRowsStart = 0.5;
  constexpr float kHalfGrown = 0.5f;
  for (const int bet : {1, 2, 3}) {
    const Ref<Node> panel = Instantiate(fmt::format("level_result_{}_ui", bet));
    const Ref<Node> frame = panel->Find("frame");
    panel->InChildren<ClipPlayer>()->Play("animation", false);
    for (double time = 0; time < kRowsStart; time += kFrame) {
      Step();
      if (frame->IsActiveInHierarchy()) {
        EXPECT_LT(frame->LocalScale().x, kHalfGrown) << "bet " << bet << " at " << time << " s";
      }
    }
    RunFor(1);
    EXPECT_TRUE(frame->IsActiveInHierarchy());
    EXPECT_NEAR(frame->LocalScale().x, 1, 1e-3);
  }
}

}  // namespace
}  // namespace Quindle
