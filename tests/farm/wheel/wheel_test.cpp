/*
 * Plays whole wheel shows against small tables, from the start of a show until nothing of it is
 * left, and then checks the content tables of every chapter. A show leaves its marks in shared
 * state: the top scene, the hold on the popup queue and the current wheel number. The tests drive
 * it by pressing buttons or by clearing the scene manager, and then look at those marks.
 */
#include "engine/ui/button.h"
#include "farm/wheel/wheel_scene.h"
#include "flow/my_stack_helper.h"
#include "framework/helpers/loader_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "solitaire/my_solitaire_helper.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

class WheelTest : public SceneTest {
 protected:
  static Ref<BaseScene> Top() { return MySceneManager::GetDefault().GetTopScene(); }
  // The path is looked up in whatever scene is on top, so one call can press a button of the wheel
  // and the next a button of its prize. The seven seconds let a spin or a closing finish.
  void Press(const std::string& path) {
    Top()->node().Find<Button>("normal_canvas/bg/" + path)->on_click.Invoke();
    RunFor(7);
  }
  void StartWith(std::map<std::string, std::string> tables) {
    UseFiles(std::move(tables));
    ChapterConfig chapter;
    chapter.room_bundles_thumbnails = {"test.assetbundle"};
    // The number is raised to the total before StartWheel, which is then required to open a show.
    // ExpectShowOver wants it back at 0.
    MyWheelHelper::SetWheelNumber(MyWheelHelper::TotalNumber());
    ASSERT_TRUE(MyWheelHelper::StartWheel(chapter));
    ASSERT_TRUE(MyStackHelper::HasStack());
  }
  static void ExpectShowOver() {
    EXPECT_FALSE(Top());
    EXPECT_FALSE(MyStackHelper::HasStack());
    EXPECT_EQ(MyWheelHelper::CurrentNumber(), 0);
  }
};

TEST_F(WheelTest, ASliceThatTheTableLacksEndsTheShow) {
  // The table has a header and no row, so whichever slice comes up has no prize to show.
  StartWith({{"wheel_config.csv", "header\n"}});
  Press("btn_spin_bk/btn_spin");
  ExpectShowOver();
}

TEST_F(WheelTest, WithoutGoldWheelsTheFreePrizeEndsTheShow) {
  StartWith(
      {{"wheel_config.csv", "header\n1,500\n"}, {"super_wheel_config.csv", "header\n,1,9\n"}});
  Press("btn_spin_bk/btn_spin");
  Press("btn_green_long");
  ExpectShowOver();
}

TEST_F(WheelTest, AWheelOrItsPrizeClosedWithTheirLayerEndsTheShow) {
  // The first round closes the wheel itself, the second the prize after a spin. No button is
  // pressed to close them, so the hold on the queue has to go with the scene that is cleared away.
  for (const bool spun : {false, true}) {
    StartWith({{"wheel_config.csv", "header\n1,500\n"}});
    if (spun) Press("btn_spin_bk/btn_spin");
    ASSERT_TRUE(Top());
    MySceneManager::GetDefault().Clear();
    RunFor(1);
    EXPECT_FALSE(Top());
    EXPECT_FALSE(MyStackHelper::HasStack()) << "spun: " << spun;
  }
}

TEST_F(WheelTest, TakesOnlyOneDeliveryAndOnlyOfItsOwnProduct) {
  const auto wheel = WheelScene::Open({"gold", {{1, {{"booster_wild", 1}}}}}, nullptr);
  EXPECT_FALSE(wheel->PurchasingCompleted("1", {.purchasing = "coins", .package = "e30="}));
  // The refused delivery may not leave a paid spin behind.
  EXPECT_FALSE(PaidSpins::Next());
  EXPECT_TRUE(wheel->PurchasingCompleted("2", {.purchasing = "gold", .package = "gold"}));
  // The product is right, but this wheel has already taken its delivery. Transaction 2 is
  // therefore the one that waits in the queue.
  EXPECT_FALSE(wheel->PurchasingCompleted("3", {.purchasing = "gold", .package = "gold"}));
  EXPECT_EQ(PaidSpins::Next().value().transaction, "2");
}

TEST_F(WheelTest, TheDemonstrationShowsFourWheelsAndThenCallsBack) {
  bool done = false;
  MyWheelHelper::StartDemoWheels([&] { done = true; });
  for (int i = 0; i < 4; ++i) {
    // Checked before each press, so a callback after three wheels fails here and a fifth wheel
    // fails at the end.
    ASSERT_FALSE(done);
    Press("btn_close");
  }
  EXPECT_TRUE(done);
}

TEST_F(WheelTest, EveryChapterHasFullWheelsOfListedProductsAndAHarvestWorthTwoLevels) {
  const auto products = OrvelPurchasingHelper::GetPurchasings();
  for (const ChapterConfig& chapter : MySolitaireHelper::chapter_configs()) {
    SCOPED_TRACE(chapter.identifier);
    EXPECT_GE(chapter.harvst_coins, 2 * chapter.level_tickets);
    const auto table = [&](const char* name) {
      return LoaderHelper::TryGetText(chapter.room_bundles_thumbnails, name).value();
    };
    auto wheels = SuperWheelConfig::Parse(table("super_wheel_config.csv"));
    EXPECT_FALSE(wheels.empty());
    // The free wheel joins the list with an empty product id, so that the checks below cover it
    // too.
    wheels.push_back({"", WheelConfig::Parse(table("wheel_config.csv"))});
    for (const SuperWheelConfig& wheel : wheels) {
      // Exactly one of the two must hold: a wheel is free, or its id is among the listed products.
      // A paid wheel with an unknown id gives false on both sides and fails.
      EXPECT_NE(wheel.IsFree(),
                std::ranges::count(products, wheel.purchasing_id, &PurchasingInfo::id) > 0);
      EXPECT_EQ(wheel.wheel_configs.size(), 6);
      // A slice has room to show one prize.
      for (const WheelConfig& slice : wheel.wheel_configs) EXPECT_EQ(slice.boosters.size(), 1);
    }
  }
}

}  // namespace
}  // namespace Quindle
