/*
 * Checks that booster widgets show the stored amounts: a reward row, a counter that animates
 * gains, and nodes that switch on or off. The tests change counts through MyBoosterHelper and then
 * read texts, sprites and active flags from the instantiated nodes. A gain on an active counter
 * needs frames to play out, while the other changes must show at once.
 */
#include "engine/ui/image.h"
#include "farm/boosters/booster_number_ui.h"
#include "farm/boosters/my_booster_helper.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

constexpr const char* kCoins = MyConstHelper::kBoosterCoins;

class BoosterWidgetsTest : public SceneTest {
 protected:
  static void Grant(const char* booster, int number) {
    MyBoosterHelper::RecordBooster(booster, number, 0, true);
  }
};

TEST_F(BoosterWidgetsTest, ARowShowsTheIconAndTheAmountInItsOwnTemplatesFormat) {
  // Only the dice row gets this template, whose XNumberUI writes "x1234"; the coin row keeps its
  // own and groups the digits.
  UseFiles({{"reward_booster_dice_ui.prefab", R"({"components": {"BoosterNumberUI": {}},
      "children": [{"name": "number", "components": {"Text": {}, "XNumberUI": {}}}]})"}});
  const std::pair<BoosterConfig, const char*> cases[] = {{{kCoins, 12345}, "12,345"},
                                                         {{"booster_dice", 1234}, "x1234"}};
  for (const auto& [reward, text] : cases) {
    EXPECT_EQ(TextOf(BoosterNumberUI::CreateRow(reward, nullptr)), text);
  }

  const Ref<Node> timed = BoosterNumberUI::CreateRow({"booster_free_play", 3, 90}, nullptr);
  timed->Get<BoosterNumberUI>()->UpdateBoosterUI(std::nullopt);
  EXPECT_THAT(TextOf(timed), testing::HasSubstr("1.5"));
  EXPECT_EQ(timed->Find<Image>("icon")->GetSprite(),
            PerWorld<Assets>().Get<Sprite>("icon_booster_free_play.png"));
}

TEST_F(BoosterWidgetsTest, ACounterCountsUpToAGainAndShowsEverythingElseAtOnce) {
  MyBoosterHelper::SetBooser(kCoins, 1000);
  const Ref<Node> counter = Instantiate("booster_coins_counter");
  Grant(kCoins, 250);
  EXPECT_EQ(TextOf(counter), "1,000");
  RunFor(0.8);
  // These compare strings, which matches numeric order only because the texts have the same length
  // and comma position.
  EXPECT_GT(TextOf(counter), "1,100");
  EXPECT_LT(TextOf(counter), "1,150");
  RunFor(0.9);
  EXPECT_EQ(TextOf(counter), "1,250");

  Grant(kCoins, 500);
  // The loss arrives while the gain to 1,750 is still being counted, and 1,750 - 1,350 = 400 must
  // replace it at once.
  Grant(kCoins, -1350);
  EXPECT_EQ(TextOf(counter), "400");
  RunFor(2);
  EXPECT_EQ(TextOf(counter), "400") << "the count that was overtaken went on";

  Grant(kCoins, 100);
  counter->SetActive(false);
  EXPECT_EQ(TextOf(counter), "500");
  Grant(kCoins, 100);
  EXPECT_EQ(TextOf(counter), "600");
}

TEST_F(BoosterWidgetsTest, TheSwitchesFollowWhetherAnyIsLeft) {
  UseFiles({{"switches.prefab", R"({"children": [
      {"name": "some", "components": {"DynamicVisableBoosterNumberUI": {"booster": "booster_dice"}}},
      {"name": "none", "components": {"DynamicInvisibleBoosterNumberUI": {"booster": "booster_dice"}}}
      ]})"}});
  const Ref<Node> switches = Instantiate("switches");
  // The running counts are 0, 2, 0 and 1, so at each step the sign of the change also tells
  // whether any dice are left.
  for (const int change : {0, 2, -2, 1}) {
    Grant("booster_dice", change);
    EXPECT_EQ(switches->Find("some")->IsActive(), change > 0);
    EXPECT_EQ(switches->Find("none")->IsActive(), change <= 0);
  }
}

}  // namespace
}  // namespace Quindle
