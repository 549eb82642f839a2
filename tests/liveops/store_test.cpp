/*
 * Checks the text form of a package, the record of purchases, the report of running out of coins,
 * and the shipped shop tables. The purchase test uses three made-up products, while the last one
 * reads the real tables, so it can fail through a change of data alone.
 */
#include "data/game_data_helper.h"
#include "liveops/sales/my_sale_helper.h"
#include "liveops/store/my_package_helper.h"
#include "liveops/store/my_store_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "support/client_test.h"

namespace Quindle {
namespace {

using StoreTest = ClientTest;

// The text is a JSON array in Base64, with keys in a fixed order. On reading, a number that is not
// whole counts as 0, and so does a missing minute.
TEST(PackageString, CarriesBoostersAndRefusesWhatIsNotOne) {
  using StringExtension::TOBase64;
  const std::vector<BoosterConfig> boosters{{"booster_coins", 6000}, {"booster_wild", 0, 30}};
  const std::string text = TOBase64(R"([{"booster":"booster_coins","number":6000,"minute":0},)"
                                    R"({"booster":"booster_wild","number":0,"minute":30}])");
  EXPECT_EQ(MyPackageHelper::BoostersToString(boosters), text);
  EXPECT_EQ(MyPackageHelper::StringToBoosters(text), boosters);
  EXPECT_EQ(MyPackageHelper::StringToBoosters(TOBase64(R"([{"booster":"a","number":1.5}])")),
            (std::vector<BoosterConfig>{{"a", 0}}));
  // A wrong shape gives no list at all, which callers can tell apart from an empty one.
  for (const std::string& bad :
       {std::string(), std::string("%%"), TOBase64("{}"), TOBase64("[1]")}) {
    EXPECT_EQ(MyPackageHelper::StringToBoosters(bad), std::nullopt) << bad;
  }
}

TEST_F(StoreTest, APurchaseIsRecordedAndMovesTheLadderAboveIt) {
  UseFiles({{"orvel_purchasing_config.csv", "id,price\nsmall,0.99\nmiddle,4.99\nbig,9.99\n"}});
  OrvelPurchasingHelper::Get().Initialize();
  EXPECT_FALSE(MyStoreHelper::IsPaidPlayer());
  // The step is the price of the next dearer product, rounded: 0.99 leads to 4.99, kept as 5.
  // Nothing lies above big, so it stays at 10, and an unlisted product starts from the bottom at
  // 1.
  for (const auto& [id, step] :
       {std::pair{"small", 5}, {"big", 10}, {"unlisted", 1}, {"small", 5}}) {
    MyStoreHelper::SavePurchasing("t", {.purchasing = id});
    EXPECT_EQ(GameDataHelper::Get().GetGroupValue("speacil_sales", "price").AsInt(), step) << id;
  }

  Restart();
  EXPECT_TRUE(MyStoreHelper::IsPaidPurchasing("big"));
  EXPECT_FALSE(MyStoreHelper::IsPaidPurchasing("middle"));
  // 0.99 + 9.99 + 0.99, with nothing for the unlisted one. No products are loaded after the
  // restart, so the prices must have been saved with the purchases.
  EXPECT_FLOAT_EQ(MyStoreHelper::GetPurchasingPrice(), 11.97f);

  MyStoreHelper::SavePurchasing("t", {.purchasing = "big"});  // with no products known
  EXPECT_EQ(GameDataHelper::Get().GetValue("purchasing_stores").Items().size(), 5);
}

// The second call neither sends another event nor replaces the booster that was named first.
TEST_F(StoreTest, RunningOutOfCoinsIsReportedOnce) {
  MyStoreHelper::Bankruptcy("booster_undo");
  MyStoreHelper::Bankruptcy("booster_wild");
  EXPECT_EQ(Sent("storage").size(), 1);
  EXPECT_EQ(GameDataHelper::Get().GetGroup2Value("statistics", "out_of_money", "use_type").AsText(),
            "booster_undo");
}

// A product missing from the price table or a card whose template does not load fails here, and
// the message names it. The store's own packages come first, then both kinds of sale.
TEST_F(StoreTest, EveryShippedProductHasAPriceAndACard) {
  OrvelPurchasingHelper& shop = OrvelPurchasingHelper::Get();
  shop.Initialize();
  for (const StoreItemConfig& item : MyStoreHelper::GetStorePackages()) {
    EXPECT_GT(shop.GetPrice(item.purchasing_id), 0) << item.purchasing_id;
    EXPECT_TRUE(PerWorld<Assets>().Get<Template>(item.template_name)) << item.template_name;
  }
  for (const std::string type : {MySaleHelper::kNormalSale, MySaleHelper::kBankruptcySale}) {
    // The table is parsed directly, so groups that are out of season are checked as well.
    const std::string table = PerWorld<Assets>().Get<TextAsset>(type + ".csv")->text;
    for (const SaleGroupConfig& group : SaleTypeConfig::Parse(table).sale_group_configs) {
      EXPECT_TRUE(PerWorld<Assets>().Get<Template>(group.template_name)) << group.identifier;
      for (const SaleGroupItemConfig& item : group.sale_configs) {
        EXPECT_GT(shop.GetPrice(item.purchasing_id), 0) << item.purchasing_id;
      }
    }
  }
}

}  // namespace
}  // namespace Quindle
