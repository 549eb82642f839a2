/*
 * Lets looping effects run for several seconds and compares their poses with values worked out
 * from the elapsed time, so an error that builds up from loop to loop would show.
 */
#include <gmock/gmock.h>

#include "engine/draw/sprite_renderer.h"
#include "support/scene_test.h"

namespace Lumbrix {
namespace {

using LoopingEffectsTest = SceneTest;

TEST_F(LoopingEffectsTest, EachLoopIsLikeTheFirst) {
  // Opening the canvas takes a tenth of a second.
  Node& canvas = OpenCanvas(R"(
      {"name": "breathe", "components": {"Breathe": {"scale": 2}}},
      {"name": "float", "position": [0, 5], "components": {"FloatEffect": {}}},
      {"name": "glide", "components": {"SpriteRenderer": {}, "LoopMoveEffect": {"end_position": [8, 0]}}},
      {"name": "turn", "components": {"Rotate": {"speed": 20}}})");
  // With the tenth of a second for opening, 3.5 seconds have passed. The turning node has thus
  // gone 3.5 * 20 = 70 degrees, counted as negative.
  RunFor(3.4);
  EXPECT_NEAR(canvas.Find("breathe")->LocalScale().x, 1.9f, 0.001f);
  // The two axes sway in opposite directions around the set scale of 2: one is 0.1 below it while
  // the other is 0.1 above.
  EXPECT_NEAR(canvas.Find("breathe")->LocalScale().y, 2.1f, 0.001f);
  EXPECT_NEAR(canvas.Find("float")->LocalPosition().y, 15, 0.1f);
  EXPECT_NEAR(canvas.Find("glide")->LocalPosition().x, 6, 0.1f);
  EXPECT_NEAR(canvas.Find<SpriteRenderer>("glide")->color.a, 1, 0.01f);
  EXPECT_NEAR(canvas.Find("turn")->LocalRotation().z, -70, 0.5f);
}

TEST_F(LoopingEffectsTest, AMarqueeShowsOneChildAtATime) {
  const Node& marquee = *OpenCanvas(R"({"components": {"Marquee": {}},
      "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})")
                             .Child(0);
  std::string shown;
  for (int tick = 0; tick < 4; ++tick, RunFor(0.2)) {
    for (const Ref<Node>& lamp : marquee.Children()) shown += lamp->IsActive() ? lamp->Name() : "";
  }
  // One letter for each of the four ticks. The last child happens to be lit at the first look, and
  // the next tick wraps round to the first.
  EXPECT_EQ(shown, "cabc");
}

}  // namespace
}  // namespace Lumbrix
