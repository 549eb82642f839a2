/*
 * Checks that rewards are neither lost nor paid twice when the process restarts or a popup
 * disappears. Reward::Owe records a debt in the game data, and granting pays and settles it, while
 * a reward made straight from a booster list has no such record behind it.
 */
#include "data/game_data_helper.h"
#include "engine/ui/button.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/rewards/booster_get_scene.h"
#include "farm/rewards/booster_reward_scene.h"
#include "framework/scenes/my_scene_manager.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

constexpr const char* kDice = MyConstHelper::kBoosterDice;

class RewardTest : public ContentTest {
 protected:
  static std::int64_t Dice() { return MyBoosterHelper::GetBoosterNumber(kDice); }

  static Ref<BoosterGetScene> Show(const Reward& reward) {
    const auto popup =
        MySceneManager::GetDefault().Popup<BoosterGetScene>(BoosterGetScene::kTemplate);
    popup->StartBoosters(reward);
    return popup;
  }

  const std::vector<BoosterConfig> two_dice{{kDice, 2}};
};

TEST_F(RewardTest, ADebtOutlivesTheProcessAndIsPaidOnce) {
  Reward::Owe({{kDice, 2}, {MyConstHelper::kBoosterFreePlay, 0, 60}});
  const Reward second = Reward::Owe(two_dice);
  GameDataHelper::Get().Save();
  Reward::Owe(two_dice);  // never saved, and neither was whatever earned it
  // The first run pays the two saved debts, 2 + 2 = 4, and second.Grant() finds its own already
  // settled. The second run sees 4 again only if payment and settlement survive a restart
  // together.
  for (int run = 0; run < 2; ++run) {
    Restart();
    Reward::GrantAllOwed();
    second.Grant();
    EXPECT_EQ(Dice(), 4);
    EXPECT_TRUE(MyBoosterHelper::IsFreeing(MyConstHelper::kBoosterFreePlay));
  }
}

TEST_F(RewardTest, APopupThatIsTakenAwayGrantsOnlyWhatIsOwed) {
  Show(two_dice);
  Show(Reward::Owe({{kDice, 5}}));
  MySceneManager::GetDefault().Clear();
  RunFor(1);
  // Only the owed 5 arrive; the first popup's two dice had no debt behind them.
  EXPECT_EQ(Dice(), 5);
}

TEST_F(RewardTest, CollectingGrantsTheRewardButNotWhatIsOnlyShown) {
  // Empty until the callback runs, so a callback that never came differs from one that saw 0 dice.
  std::optional<std::int64_t> dice_at_callback;
  const Ref<BoosterRewardScene> popup = BoosterRewardScene::Open();
  popup->StartBoosters("a", "b", "c", two_dice, {{"ui_icon_trophy.png", 1}},
                       [&] { dice_at_callback = Dice(); });
  RunFor(1);
  EXPECT_EQ(popup->node().Find("normal_canvas/bg/reward_boosters")->ChildCount(), 2);
  EXPECT_EQ(Dice(), 0);

  popup->node().Find<Button>("normal_canvas/bg/reward_button")->Press();
  EXPECT_EQ(dice_at_callback, 2);
  EXPECT_EQ(MyBoosterHelper::GetBoosterNumber("ui_icon_trophy.png"), 0);
  RunFor(1);
  EXPECT_FALSE(popup);
  EXPECT_EQ(Missing(), std::set<std::string>());
}

}  // namespace
}  // namespace Quindle
