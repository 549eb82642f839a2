/*
 * Sets off coins, flying texts, toasts, particles and bubbles over a canvas with one widget, then
 * follows them frame by frame through the scene tree. Texts are read from the shared overlay,
 * whose children stand in the order they were created, and the tests pick them by that index.
 * Bubbles are found anywhere below the root and closed by taps, the back key or time, with a
 * shared counter for their closing callbacks.
 */
#include "framework/effects/my_effect_helper.h"

#include <gmock/gmock.h>

#include "engine/core/scene_tree.h"
#include "engine/ui/rectangles.h"
#include "engine/ui/text.h"
#include "framework/effects/bubble.h"
#include "framework/effects/my_particle_system_helper.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/scenes/ui_effect_helper.h"
#include "support/scene_test.h"

namespace Lumbrix {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the tree, so checks with ElementsAre cover the order of the labels too.
std::vector<std::string> TextsIn(const Node& node) {
  std::vector<std::string> texts;
  for (const Ref<Text>& label : node.AllInChildren<Text>()) texts.push_back(label->GetText());
  return texts;
}

class MyEffectHelperTest : public SceneTest {
 protected:
  static Ref<Bubble> OpenBubble() { return RootNode().InChildren<Bubble>(); }

  // Position (300, 400) on the canvas is (3, 4) in the world, at a hundred canvas units to one
  // world unit.
  Node& widget = *OpenCanvas(R"({"name": "widget", "position": [300, 400]})").Child(0);
  int closings = 0;
  const Action count_closing = [this] { ++closings; };
};

TEST_F(MyEffectHelperTest, CoinsLandInTurnEvenOnATargetThatHasGone) {
  std::vector<int> arrivals;
  MyEffectHelper::FlyCoins3D(3, {0, 0}, widget, [&](int index) { arrivals.push_back(index); });
  RunFor(0.4);
  // Half way to (3, 4), and three quarters of a bend of 0.75 to the side of it.
  const Vec2 coin = RootNode().Find("booster_coins_harvest_effect")->WorldPosition();
  // The way to (3, 4) runs along (0.6, 0.8), and (-0.8, 0.6) is square to it. With 0.75 * 0.75 =
  // 0.5625 the expected point is about (1.05, 2.34).
  EXPECT_LT(glm::distance(coin, Vec2(1.5f, 2) + 0.5625f * Vec2(-0.8f, 0.6f)), 0.15f);
  RunFor(0.45);
  EXPECT_THAT(arrivals, ElementsAre(0));
  // The landing coin makes the widget swell for a moment.
  EXPECT_GT(widget.LocalScale().x, 1);

  widget.Destroy();
  RunFor(1);
  // Two coins were still under way when the widget was destroyed. They must finish without it,
  // report their indices in turn and remove themselves.
  EXPECT_THAT(arrivals, ElementsAre(0, 1, 2));
  EXPECT_FALSE(RootNode().TryFind("booster_coins_harvest_effect"));
}

TEST_F(MyEffectHelperTest, TheFirstCoinLeavesAtOnceAndEachNextATenthOfASecondLater) {
  // Coins still waiting for their turn are inactive and are left out.
  const auto in_sight = [] {
    std::vector<Vec2> places;
    for (const Ref<Node>& child : RootNode().Children()) {
      if (child->Name() == "booster_coins_harvest_effect" && child->IsActive()) {
        places.emplace_back(child->WorldPosition());
      }
    }
    return places;
  };
  MyEffectHelper::FlyCoins3D(3, {0, 0}, widget, nullptr);
  Step();
  ASSERT_EQ(in_sight().size(), 1);
  const Vec2 first_frame = in_sight()[0];
  // The coins start at the origin, so any length above zero means that the first has already moved
  // in its first frame.
  EXPECT_GT(glm::length(first_frame), 0) << "the first coin waited for the next frame";
  RunFor(0.1);
  const std::vector<Vec2> coins = in_sight();
  ASSERT_EQ(coins.size(), 2);
  // The second coin leaves a tenth of a second after the first, so it must now be exactly where
  // the first was after one step.
  EXPECT_LT(glm::distance(coins[1], first_frame), 1e-3f) << "the second coin is a frame behind";
}

TEST_F(MyEffectHelperTest, TextsAndParticlesCleanUpAfterThemselves) {
  MyEffectHelper::FlyBooster("booster_coins", 1500, {0, 0});
  MyEffectHelper::FlyEffect("fly_effect_label_ui", "Bonus", "20 x2", {0, 0});
  MemoryStringExtensions::ShowAsToast("first");
  MemoryStringExtensions::ShowAsToast("too soon");
  const Ref<Node> ribbons = MyParticleSystemHelper::Instantiate("fx_ribbons", {0, 8}, 1);
  const Node& overlay = UIEffectHelper::Get().node();
  // The second toast came straight after the first and was dropped, so "too soon" is not among the
  // labels.
  EXPECT_THAT(TextsIn(overlay), ElementsAre("+1,500", "Bonus", "20 x2", "first"));
  RunFor(0.8);
  MemoryStringExtensions::ShowAsToast("second");
  // After 0.8 seconds the flying texts are gone but the first toast is still up, and a new one is
  // accepted beside it.
  EXPECT_THAT(TextsIn(overlay), ElementsAre("first", "second"));
  RunFor(6);
  EXPECT_EQ(overlay.ChildCount(), 0);
  EXPECT_FALSE(ribbons);
  EXPECT_THAT(Missing(), IsEmpty());
}

TEST_F(MyEffectHelperTest, TextsFromOnePlaceStackUpInsteadOfCoveringOneAnother) {
  // A pile paying out card by card, at its quickest, and a text far to the side of it.
  const Vec2 pile{-2, -3};
  const Node& overlay = UIEffectHelper::Get().node();
  for (int card = 1; card <= 4; ++card) {
    if (card > 1) RunFor(0.15);
    MyEffectHelper::FlyBooster("booster_coins", card * 10, pile);
  }
  MyEffectHelper::FlyBooster("booster_coins", 9999, {6, -3});
  const auto overlapping = [&] {
    std::vector<Rect> boxes;
    for (int i = 0; i < overlay.ChildCount(); ++i) {
      boxes.push_back(BoundsIn(*overlay.Child(i), overlay));
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Vec2 low = glm::max(boxes[i].min, boxes[j].min);
        const Vec2 high = glm::min(boxes[i].max, boxes[j].max);
        // Boxes count as overlapping only if they share more than one unit in both directions, so
        // texts that just touch in the stack pass.
        if (high.x - low.x > 1 && high.y - low.y > 1) return true;
      }
    }
    return false;
  };
  for (int frame = 0; frame < 40; ++frame) {
    // Checked before every step, since texts could cover one another for a moment and be apart
    // again at the end.
    ASSERT_FALSE(overlapping()) << frame;
    Step();
  }
  // The newest rose as far as ever, and the one aside was not moved by the stack.
  EXPECT_THAT(TextsIn(overlay), ElementsAre("+40", "+9,999"));
  // The first three texts have gone by now, so child 0 is "+40". It rose one world unit, from -3
  // to -2, just like the text off to the side.
  EXPECT_NEAR(overlay.Child(0)->WorldPosition().y, pile.y + 1, 0.01f);
  EXPECT_NEAR(overlay.Child(1)->WorldPosition().y, -2, 0.01f);
}

TEST_F(MyEffectHelperTest, TextsPassLabelsInSightAboveOrBelowWithoutLandingOnThem) {
  // A tip's sentence just above where a card pays, and a counter at the top of the view.
  Node& canvas = OpenCanvas(R"({"name": "tip", "position": [0, 60], "size": [700, 50],
      "components": {"Text": {"text": "Tap the wild card to play it on any card"}}},
      {"name": "counter", "position": [600, 500], "size": [300, 60],
       "components": {"Text": {"text": "18,000"}}})");
  const Node& overlay = UIEffectHelper::Get().node();
  MyEffectHelper::FlyBooster("booster_coins", 15, {0, 0});
  MyEffectHelper::FlyBooster("booster_coins", 20, {6, 4.4f});
  // A payout from the card that ended a streak, below one end of the banner, rises into its
  // title. The banner has no size of its own: it reads as its title and its row.
  MyEffectHelper::FlyBooster("booster_coins", 210, {-4.5f, -1.3f});
  MyEffectHelper::FlyEffect("fly_effect_label_ui", "Streak Bonus", "70 x3", {-6, 0});
  const auto box = [&](const Node& node) { return BoundsIn(node, overlay); };
  const auto banner = [&] {
    // Index 3 because the banner was the fourth thing put on the overlay; the three payouts before
    // it are 0, 1 and 2.
    Node& shown = *overlay.Child(3);
    const Rect title = box(*shown.Find("title"));
    const Rect row = box(*shown.Find("layouts"));
    return Rect{glm::min(title.min, row.min), glm::max(title.max, row.max)};
  };
  const auto overlaps = [](const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    const Vec2 high = glm::min(a.max, b.max);
    return high.x - low.x > 1 && high.y - low.y > 1;
  };
  const Rect tip = box(*canvas.Find("tip"));
  const Rect counter = box(*canvas.Find("counter"));
  // As long as they rise.
  for (int frame = 0; frame < 30; ++frame) {
    // Looked up by index in each frame, which relies on none of the four being removed while this
    // loop runs.
    const Rect fifteen = box(*overlay.Child(0));
    const Rect twenty = box(*overlay.Child(1));
    ASSERT_FALSE(overlaps(fifteen, tip)) << frame;
    ASSERT_FALSE(overlaps(twenty, counter)) << frame;
    ASSERT_FALSE(overlaps(box(*overlay.Child(2)), banner())) << frame;
    Step();
  }
  // The sentence covers the heights from 35 to 85. The text started below it at 0 and must end up
  // wholly above it.
  EXPECT_GT(box(*overlay.Child(0)).min.y, tip.max.y) << "it rose past the sentence";
  // The counter covers 470 to 530 and this text started at 440, so it has to stay underneath
  // instead of passing.
  EXPECT_LT(box(*overlay.Child(1)).max.y, counter.min.y) << "above would leave the view";
}

TEST_F(MyEffectHelperTest, ABubbleTakesTheBackKeyAndClosesOnce) {
  int scene_backs = 0;
  widget.InParents<BaseScene>()->on_esc_click = [&] { ++scene_backs; };
  MyEffectHelper::CreateFlipMessage(widget, "Moo", {}, count_closing);
  RunFor(0.3);
  Back();
  Tap({0, 0});
  // The bubble took the back key, so the scene's own handler never ran. The tap that followed fell
  // on a bubble already closing and must not count a second closing.
  EXPECT_EQ(scene_backs, 0);
  RunFor(0.3);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(OpenBubble());

  MyEffectHelper::CreateFlipMessage(widget, "Moo");
  const auto next = MySceneManager::GetDefault().Navigation("sample_screen");
  next->on_esc_click = [&] { ++scene_backs; };
  RunFor(0.1);
  Back();
  // The second bubble was still open when the scene changed. It must let go of the back key, or
  // the new scene would not get this press.
  EXPECT_EQ(scene_backs, 1);
}

TEST_F(MyEffectHelperTest, ATimedBubbleClosesOnAPressOrByItself) {
  MyEffectHelper::CreateDefaultFlipMessage(widget, "Moo", {}, count_closing);
  RunFor(1);
  Tap({0, 0});
  RunFor(0.3);
  EXPECT_EQ(closings, 1);
  MyEffectHelper::CreateDefaultFlipMessage(widget, "Baa", {}, count_closing);
  RunFor(3.1);
  // The first bubble, closed early by the tap, would have run out during this wait. The count of 1
  // shows that it did not report again and that the second is still open.
  EXPECT_EQ(closings, 1);
  RunFor(0.5);
  // Left alone, the second bubble closes between 3.1 and 3.6 seconds after it was made.
  EXPECT_EQ(closings, 2);
}

TEST_F(MyEffectHelperTest, ARewardBubbleListsItsRowsAndStaysOnScreen) {
  // The shipped row has a component of the game's.
  UseFiles({{"reward_booster_ui.prefab", R"({"size": [200, 220],
      "children": [{"name": "number", "components": {"Text": {}}}]})"}});
  // Near each corner of the view a different pair of edges is in the way, so the bubble must give
  // way in every direction.
  for (const Vec2 corner : {Vec2(-880, 470), Vec2(880, 470), Vec2(-880, -470), Vec2(880, -470)}) {
    widget.SetAnchoredPosition(corner);
    MyEffectHelper::CreateBoosters(widget, {{"booster_a", 2000}}, {{"icon_booster_dice.png", 3}});
    RunFor(0.3);
    EXPECT_THAT(TextsIn(OpenBubble()->node()), ElementsAre("2,000", "3"));
    const Rect bounds = BoundsIn(OpenBubble()->node(), *widget.Parent());
    const Rect view = widget.Parent()->LocalRect();
    // Two opposite corners inside the view mean that the whole box is inside.
    EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max));
    Tap({0, 0});
    RunFor(0.3);
    EXPECT_FALSE(OpenBubble());
  }
}

TEST_F(MyEffectHelperTest, ABubbleAboutARowOfATableStaysAmongTheRows) {
  UseFiles({{"reward_booster_ui.prefab", R"({"size": [200, 220],
      "children": [{"name": "number", "components": {"Text": {}}}]})"}});
  // A title above a table whose first row lies at its top, as on the tournament's board.
  Node& canvas = OpenCanvas(R"({"name": "title", "position": [560, 380], "size": [500, 90]},
      {"name": "table", "position": [560, -100], "size": [660, 840], "components": {"RectMask": {}},
       "children": [{"name": "row", "position": [-10, 370], "size": [640, 96]}]})");
  MyEffectHelper::CreateBoosters(*canvas.Find("table/row"), {{"booster_a", 2000}});
  RunFor(0.3);
  const Rect bubble = BoundsIn(OpenBubble()->node(), canvas);
  const Rect table = BoundsIn(*canvas.Find("table"), canvas);
  // The table's top edge is at -100 + 420 = 320 and the row's at -100 + 370 + 48 = 318. A bubble
  // above the row would therefore leave the table and run into the title, which begins at 335.
  EXPECT_TRUE(table.Contains(bubble.min) && table.Contains(bubble.max));
}

}  // namespace
}  // namespace Lumbrix
