#include "solitaire/tutorial/tutorial_placement.h"

#include "support/scene_test.h"

namespace Quindle {
namespace {

using TutorialPlacementTest = SceneTest;

// The counters pop in as the screen opens and bump as coins land on them, and a dialog may be
// placed at any moment of that.
TEST_F(TutorialPlacementTest, ADialogStandsClearOfACounterAsLargeAsItBumpsEvenWhileItPopsIn) {
  Node& canvas = OpenCanvas(R"({"name": "counter", "position": [0, 400], "size": [380, 96]},
      {"name": "dialog", "position": [0, 260], "size": [600, 200],
       "children": [{"name": "bubble", "size": [600, 200]}]})");
  Node& counter = *canvas.Find("counter");
  Node& dialog = *canvas.Find("dialog");
  const Vec3 wanted = dialog.LocalPosition();
  TutorialSubject bumping = TutorialSubject::Rectangle(counter);
  bumping.swell = 1.1f;

  for (const float popping : {0.07f, 1.f, 1.1f}) {
    counter.SetLocalScale(Vec3(popping, popping, 1));
    PlaceClear(dialog, wanted, {bumping});
    counter.SetLocalScale(Vec3(1.1f, 1.1f, 1));
    EXPECT_FALSE(CoversAny(dialog, {TutorialSubject::Rectangle(counter)})) << popping;
    EXPECT_LT(dialog.LocalPosition().y, wanted.y) << popping;
  }
}

}  // namespace
}  // namespace Quindle
