#include "solitaire/tutorial/tutorial_placement.h"

#include "flow/tutorials/tutorial_arrow.h"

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

  for (const float popping : {0.f, 0.07f, 1.f, 1.1f}) {
    counter.SetLocalScale(Vec3(popping, popping, 1));
    TutorialSubject bumping = TutorialSubject::Rectangle(counter);
    bumping.swell = 1.1f;
    PlaceClear(dialog, wanted, {bumping});
    counter.SetLocalScale(Vec3(1.1f, 1.1f, 1));
    EXPECT_FALSE(CoversAny(dialog, {TutorialSubject::Rectangle(counter)})) << popping;
    EXPECT_LT(dialog.LocalPosition().y, wanted.y) << popping;
  }
}

// A dialog grows about its middle as it pops in, so a part off to one side stands further out at
// the peak than at rest, and covers both places.
TEST_F(TutorialPlacementTest, APartOffToOneSideCoversWhereItRestsAndWhereThePopTakesIt) {
  Node& canvas = OpenCanvas(R"({"name": "dialog", "size": [1100, 240],
      "children": [{"name": "guide", "position": [-450, 0], "size": [264, 264]}]},
      {"name": "at_rest", "position": [-310, 0], "size": [20, 20]},
      {"name": "at_peak", "position": [-630, 0], "size": [20, 20]},
      {"name": "beyond", "position": [-280, 0], "size": [20, 20]})");
  const Node& dialog = *canvas.Find("dialog");
  const auto covers = [&](const char* name) {
    return CoversAny(dialog, {TutorialSubject::Rectangle(*canvas.Find(name))});
  };
  EXPECT_TRUE(covers("at_rest"));
  EXPECT_TRUE(covers("at_peak"));
  EXPECT_FALSE(covers("beyond"));
}

// A tip's arrow bounces over what lies beside its button: where the side it was given would hide a
// card, it points from another, and back from the first once the card has gone.
TEST_F(TutorialPlacementTest, AnArrowPointsFromASideFromWhichItHidesNoCard) {
  Node& canvas = OpenCanvas(R"({"name": "overlay", "size": [1920, 1080],
      "children": [{"name": "arrow", "size": [128, 128], "pivot": "bottom"}]},
      {"name": "button", "position": [0, -400], "size": [200, 200]},
      {"name": "card", "position": [0, -150], "size": [150, 210]})");
  Node& overlay = *canvas.Find("overlay");
  const Ref<TutorialArrow> arrow = overlay.Find("arrow")->Add<TutorialArrow>();
  arrow->PointAt(canvas.Find("button"), Direction::kUp, {0, 0});
  const TutorialSubject card = TutorialSubject::Rectangle(*canvas.Find("card"));
  const auto from_above = [&] { return arrow->node().LocalPosition().x == 0; };

  const std::optional<TutorialSubject> room = TurnArrowClear(overlay, {card});
  ASSERT_TRUE(room);
  EXPECT_FALSE(from_above());
  EXPECT_FALSE(room->WorldBox()->Overlaps(*card.WorldBox()));
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const TutorialSubject now = TutorialSubject::Rectangle(arrow->node());
    ASSERT_FALSE(now.WorldBox()->Overlaps(*card.WorldBox())) << "all the way it bounces";
  }

  TurnArrowClear(overlay, {});
  EXPECT_TRUE(from_above());
}

}  // namespace
}  // namespace Quindle
