#include "framework/ui/prize_wheel.h"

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
    wheel->StartSpinning(5);
    RunFor(2.1);
    EXPECT_NEAR(wheel->Slices()[slice]->node().WorldRotation().z, 0, 0.1) << slice;
    EXPECT_NEAR(wheel->node().Find("wheel/kuang")->WorldRotation().z, 0, 0.1) << slice;
  }
  EXPECT_EQ(stops, (std::vector{4, 1, 1, 3, 0}));
}

}  // namespace
}  // namespace Lumbrix
