/*
 * Puts a prize wheel made from its template through draws and spins, and checks which slice comes
 * up, where the wheel stops and that its prizes stay upright. A test starts a spin, lets a stretch
 * of time run and then measures the world rotations of the nodes.
 */
#include "framework/ui/prize_wheel.h"

#include <cmath>

#include "support/content_test.h"

namespace Lumbrix {
namespace {

class PrizeWheelTest : public ContentTest {
 protected:
  const Ref<PrizeWheel> wheel = Instantiate("prize_wheel")->Get<PrizeWheel>();
};

TEST_F(PrizeWheelTest, ChoosesByWeightAndNeverASliceWithoutAny) {
  wheel->Slices()[2]->probability = 1;
  wheel->Slices()[4]->probability = 3;
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) ++counts[wheel->ChooseSlice()];
  // The size is read before the lines below, since indexing a map adds the missing key. The
  // weights 1 and 3 of 4 make 500 and 1500 of 2000 draws, with a standard deviation of about 19.
  EXPECT_EQ(counts.size(), 2);
  EXPECT_NEAR(counts[2], 500, 80);
  EXPECT_NEAR(counts[4], 1500, 80);
}

TEST_F(PrizeWheelTest, StopsOnceWithTheSliceAndTheFrameUnderThePointer) {
  std::vector<int> stops;
  wheel->on_spin_end.Add([&](int slice) { stops.push_back(slice); });
  for (const int slice : {4, 1, 1, 3, 0}) {
    wheel->StartSpinning(slice);
    RunFor(2);
    // This start comes in the middle of a spin and must change nothing: 5 may not turn up in the
    // stops.
    wheel->StartSpinning(5);
    RunFor(2.1);
    EXPECT_NEAR(wheel->Slices()[slice]->node().WorldRotation().z, 0, 0.1) << slice;
    EXPECT_NEAR(wheel->node().Find("wheel/kuang")->WorldRotation().z, 0, 0.1) << slice;
  }
  EXPECT_EQ(stops, (std::vector{4, 1, 1, 3, 0}));
}

// A prize turned over at the bottom of the wheel would read a 6 as a 9.
TEST_F(PrizeWheelTest, EveryPrizeStaysTheRightWayUpAtRestAndWhileItTurns) {
  const auto expect_upright = [this](std::string_view when) {
    for (const Ref<PrizeSlice>& slice : wheel->Slices()) {
      const float turned = slice->node().Find("Content")->WorldRotation().z;
      // The remainder takes whole turns away, so 719.95 degrees counts as -0.05.
      EXPECT_NEAR(std::remainder(turned, 360.f), 0, 0.1) << when << ", " << slice->node().Name();
    }
  };
  RunFor(0.1);
  expect_upright("at rest");
  wheel->StartSpinning(3);
  for (int i = 0; i < 6; ++i) {
    RunFor(0.7);
    expect_upright("turning");
  }
  expect_upright("stopped");
}

}  // namespace
}  // namespace Lumbrix
