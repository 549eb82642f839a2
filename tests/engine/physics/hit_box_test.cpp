/*
 * Checks overlap between turned boxes as plain shapes first, then the point and box queries that
 * look through the hit boxes of live nodes.
 */
#include "engine/physics/hit_box.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kHalfCard{0.75f, 1.05f};

TEST(TurnedBoxTest, OverlapGoesByTheTurnedShapes) {
  const struct {
    const char* name;
    TurnedBox other;
    bool overlaps;
  } cases[] = {
      {"one pixel over the edge", {{1.79f, 0}, kHalfCard}, true},
      {"edge to edge", {{1.8f, 0}, kHalfCard}, false},
      {"reaches only when turned", {{2, 0}, kHalfCard, 90}, true},
      {"only the upright bounds meet", {{2.2f, 2}, kHalfCard, 45}, false},
      {"crosses with no corner inside", {{0.3f, 0}, {3, 0.1f}}, true},
  };
  // Its right edge is at 0.3 + 0.75 = 1.05. A box at 1.8 starts just there, and touching is no
  // overlap. One at 2 starts at 1.25 upright, but at 0.95 when turned by 90 degrees.
  const TurnedBox card({0.3f, 0}, kHalfCard);
  for (const auto& [name, other, overlaps] : cases) {
    EXPECT_EQ(card.Overlaps(other), overlaps) << name;
    // The answer must not depend on which box is asked.
    EXPECT_EQ(other.Overlaps(card), overlaps) << name;
  }
}

using HitBoxTest = EngineTest;

TEST_F(HitBoxTest, QueriesFollowTheNodeAndSkipWhatIsInactiveOrGone) {
  const Ref<Node> board = Node::Create("board");
  const Ref<HitBox> plank = Node::Create("plank", board)->Add<HitBox>();
  const Ref<HitBox> nail = Node::Create("nail", board)->Add<HitBox>();
  plank->SetSize({4, 0.2f});
  plank->node().SetLocalRotation(45);
  board->SetLocalPosition({5, 0});
  board->SetLocalScale(2);

  EXPECT_THAT(HitBox::At({5, 0}), ElementsAre(plank, nail));
  // From the board this is (2.5, 2.5), and (1.25, 1.25) at its scale of 2. That is 1.77 along the
  // turned plank, which reaches 2.
  EXPECT_THAT(HitBox::At({7.5f, 2.5f}), ElementsAre(plank));
  EXPECT_THAT(HitBox::At({7.5f, -2.5f}), IsEmpty());

  plank->node().SetActive(false);
  EXPECT_THAT(HitBox::Overlapping({{5, 0}, kHalfCard}), ElementsAre(nail));
  board->Destroy();
  Step();
  EXPECT_THAT(HitBox::Overlapping({{5, 0}, kHalfCard}), IsEmpty());
}

}  // namespace
}  // namespace Engine
