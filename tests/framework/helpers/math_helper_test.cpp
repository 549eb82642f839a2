/*
 * Checks random picks, curves, rotations and small list helpers against results worked out by
 * hand. Random outcomes are judged by their frequency or by what must hold whichever element is
 * drawn.
 */
#include "framework/helpers/math_helper.h"

#include "framework/extensions/normal_extensions.h"
#include "support/engine_test.h"

namespace Lumbrix {
namespace {

using ::testing::ElementsAre;
using MathHelperTest = EngineTest;

TEST_F(MathHelperTest, WeightedPickFavoursTheFirstByOneChance) {
  std::array<int, 3> picks{};
  for (int i = 0; i < 6000; ++i) ++picks.at(MathHelper::Random({2, 3, 1}));
  // The weights add up to 6, and the first index gets 3 chances instead of its 2, at the cost of
  // the last, which is never drawn. The margin of 200 is about five standard deviations.
  EXPECT_NEAR(picks[0], 3000, 200);
  EXPECT_EQ(picks[2], 0);
  EXPECT_EQ(MathHelper::Random({}), 0);
}

TEST_F(MathHelperTest, CurvesPassThroughTheirMiddleHoweverManyPoints) {
  // Two steps give the points at 0, 0.5 and 1, and then the end once more.
  EXPECT_THAT(MathHelper::Beizer({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 2),
              ElementsAre(Vec3(0), Vec3(1, 1, 0), Vec3(2, 0, 0), Vec3(2, 0, 0)));
  std::vector<Vec3> line;
  for (const int x : NormalExtensions::StartToEnd(20, 0)) line.emplace_back(x, 0, 0);
  EXPECT_FLOAT_EQ(MathHelper::Beizer(line, 0.5f).x, 10);
  EXPECT_EQ(MathHelper::Combination(5, 12), 792);
}

TEST_F(MathHelperTest, AngleTurnsInThePlaneOfTheScreen) {
  const Vec3 up(0, 1, 0);
  // Straight down is the hard case: opposite directions define no axis of their own, and the turn
  // must still be about the screen's normal.
  for (const Vec3 way : {Vec3(-1, 0, 0), Vec3(0.6f, -0.8f, 0), up, -up}) {
    const glm::mat3 turn = RotationMatrix(MathHelper::Angle({1, 1}, Vec3(1, 1, 0) + way * 3.f, up));
    EXPECT_LT(glm::distance(turn * up, way), 1e-5f);
    EXPECT_NEAR(turn[2].z, 1, 1e-5f);
  }
}

TEST_F(MathHelperTest, ListUtilitiesKeepEveryElementAccountedFor) {
  using namespace NormalExtensions;
  std::vector<int> list = StartToEnd(1, 5);
  EXPECT_THAT(Split(list, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
  const int taken = RandomOneAndRemove(list);
  // Find returns a default value when nothing matches, and 0 is not among 1 to 5.
  EXPECT_EQ(Find(list, [&](int each) { return each == taken; }), 0);
  EXPECT_EQ(Random(list, 2).size(), 2u);
  EXPECT_EQ(RandomOneAndRemove(Random(list, 0)), 0);
  EXPECT_THAT(SplitTo2Length("a=b=c", '='), ElementsAre("a", "b=c"));
  EXPECT_THAT(ToList<std::optional<int>>({{1, {}}, {{}, 2}}), ElementsAre(1, 2));
}

}  // namespace
}  // namespace Lumbrix
