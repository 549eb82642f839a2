/*
 * Checks how sales are chosen, started, read from their tables and paged through. The fixture
 * swaps in small tables, so the expected ids and times follow from the few rows there. The ladder
 * and the start tests carry saved state from one step to the next, and their steps cannot be
 * reordered.
 */
#include "data/game_data_helper.h"
#include "liveops/sales/my_sale_helper.h"
#include "liveops/sales/special_sale_scene.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "solitaire/my_solitaire_helper.h"
#include "support/scene_test.h"

namespace Quindle {
namespace {

class SalesTest : public SceneTest {
 protected:
  SalesTest() {
    // c and c2 cost the same, to show how ties fall. The bankruptcy table is empty, and the normal
    // one asks for level 3 and a cool-down of one day.
    UseFiles(
        {{"orvel_purchasing_config.csv", "id,price\na,0.99\nb,2.5\nc,4.99\nc2,4.99\nd,9.99\n"},
         {"bankruptcy_sale_config.csv", ""},
         {"normal_sale_config.csv", "level,3,days,1\nheader\nonly,sale_page_piggy,2000,,a,5"}});
    // Comes after UseFiles, so that the prices are read from the table above.
    OrvelPurchasingHelper::Get().Initialize();
  }

  bool StartAfter(double hours) {
    host.clock().Advance(hours * 3600);
    Step();
    return MySaleHelper::StartSale(MySaleHelper::kNormalSale, {});
  }
};

// After a purchase the pick is the cheapest offer at or above the price, so 3 leads to c at 4.99.
// After a refusal it is the dearest one below, so 9.99 leads to c2. Past either end it stays on
// the last rung.
TEST_F(SalesTest, TheLadderRisesAfterAPurchaseAndFallsAfterAnOffer) {
  const struct {
    float price;
    bool bought;
    const char* next;
  } cases[] = {{0, false, "a"},   {0.99f, false, "a"}, {4.99f, false, "b"}, {9.99f, false, "c2"},
               {2.5f, true, "b"}, {3, true, "c"},      {9.99f, true, "d"},  {50, true, "d"}};
  for (const auto& [price, bought, next] : cases) {
    MySaleHelper::UpdateLastPrize(price, bought);
    EXPECT_EQ(MySaleHelper::RandomPurchasing({"d", "c", "a", "c2", "b"}), next) << price;
  }
  EXPECT_EQ(MySaleHelper::RandomPurchasing({}), "");
}

TEST_F(SalesTest, AStartNeedsTheLevelTheCoolDownAndNoRunningOffer) {
  EXPECT_FALSE(StartAfter(0));
  MySolitaireHelper::SetPlayLevel(3);
  EXPECT_TRUE(StartAfter(0));
  EXPECT_FALSE(StartAfter(25));  // still running, and so the cool-down begins anew
  EXPECT_FALSE(StartAfter(20));
  EXPECT_TRUE(MySaleHelper::GetSaleConfigs(MySaleHelper::kNormalSale).empty());
  // 25 hours after the refusal that renewed the cool-down. The refusal at 20 hours did not renew
  // it, as no offer was running then.
  EXPECT_TRUE(StartAfter(5));
}

TEST_F(SalesTest, ATypeWithoutOffersNeverStarts) {
  MySaleHelper::ResetSale();
  EXPECT_FALSE(MySaleHelper::StartBankruptcySale());
  EXPECT_FALSE(MySaleHelper::DebugStartSale("unknown", {}));
}

// A line without a name adds an item to the group above it, and blank lines are skipped. The 0 in
// b's line gives no booster, so only coins and booster_wild remain.
TEST_F(SalesTest, TheTableGroupsItsLines) {
  const SaleTypeConfig type = SaleTypeConfig::Parse(
      "level,3,days,2,from,2020-01-01,to,2021-01-01\r\nheader\r\n"
      "first,page,30,100=x#10=y#1=z,a,5\r\n,,,,b,6,0,2\r\n\r\nsecond,page,0,,c,7\r\n");
  EXPECT_FALSE(type.Available());
  ASSERT_EQ(type.sale_group_configs.size(), 2);
  const SaleGroupConfig& first = type.sale_group_configs[0];
  ASSERT_EQ(first.sale_configs.size(), 2);
  EXPECT_EQ(first.sale_configs[1].boosters,
            (std::vector<TicketBoosterConfig>{{"booster_coins", 6}, {"booster_wild", 2}}));
  EXPECT_EQ(first.SalingText(10), "y");
  // 5 falls short of the step at 10 and so takes the text of the step at 1.
  EXPECT_EQ(first.SalingText(5), "z");
}

// The unknown page is left out without a gap, so three pages remain: back from 0 wraps to 2, and
// forward from there to 0 and 1.
TEST_F(SalesTest, PagingWrapsWithinThePagesThatWereBuilt) {
  const Ref<SpecialSaleScene> popup = SpecialSaleScene::Open();
  popup->OnStart({{.template_name = "sale_page_market"},
                  {.template_name = "no_such_page"},
                  {.template_name = "sale_page_piggy"},
                  {.template_name = "sale_page_piggy"}},
                 {});
  RunFor(kOpeningTime);
  Node& canvas = *popup->node().Child(0);
  for (const auto& [button, shown] :
       {std::pair{"btn_previous", 2}, {"btn_next", 0}, {"btn_next", 1}}) {
    Tap(*canvas.Find("buttons")->Find(button));
    Tap(*canvas.Find("buttons")->Find(button));  // ignored while the pages slide
    RunFor(kOpeningTime);
    for (const Ref<Node>& page : canvas.Find("content")->Children()) {
      EXPECT_EQ(page->IsActive(), page->SiblingIndex() == shown) << button;
    }
  }
}

}  // namespace
}  // namespace Quindle
