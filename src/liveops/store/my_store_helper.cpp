/*
 * Opens the store, reads its products and keeps the purchase records in the game data.
 * SavePurchasing appends to the list under `kPurchases`, and the queries about past purchases read
 * that same list, so the keys `id` and `price` must agree between them. Bankruptcy puts the paid
 * total into its report, and ShowStore can lead on to the bankruptcy sale.
 */
#include "liveops/store/my_store_helper.h"

#include "data/game_data_helper.h"
#include "data/my_csv_helper.h"
#include "data/my_statistics_helper.h"
#include "engine/assets/template.h"
#include "farm/boosters/my_booster_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/json/json_record.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/sales/my_sale_helper.h"
#include "liveops/store/store_scene.h"
#include "platform/device.h"
#include "server/azure_table_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr const char* kPurchases = "purchasing_stores";
constexpr const char* kOutOfMoney = "out_of_money";

// Columns by position, so the order here must follow the table; the boosters start at the fourth.
enum Column { kTemplate, kProduct, kDefaultVisable, kFirstBooster };

std::int64_t Coins() { return MyBoosterHelper::GetBoosterNumber(MyConstHelper::kBoosterCoins); }

JsonValue::Array Purchases() { return GameDataHelper::Get().GetValue(kPurchases).Items(); }

// Takes the first price above `paid`, and relies on the list being in ascending order. With 0.99,
// 1.99 and 4.99, paying 1.99 gives 4.99; paying 4.99 gives 4.99 again, as nothing is dearer. An
// empty list gives `paid` back.
float NextPriceStep(float paid) {
  const std::vector<float> prices = OrvelPurchasingHelper::Get().GetPrices();
  if (prices.empty()) return paid;
  const auto dearer = std::ranges::upper_bound(prices, paid);
  return dearer == prices.end() ? prices.back() : *dearer;
}

}  // namespace

void MyStoreHelper::ShowStore(bool user_open, Action user_call) {
  const auto store = MySceneManager::GetDefault().Popup<StoreScene>("store_scene");
  // `coins_before` is read as the store opens and compared after `user_call` has run. A player
  // sent here with 300 coins who leaves with 300 sets off the sale; one who leaves with 1300 does
  // not.
  store->StartStore([user_open, user_call = std::move(user_call), coins_before = Coins()] {
    Call(user_call);
    if (!user_open && Coins() == coins_before) MySaleHelper::StartBankruptcySale();
  });
}

std::vector<StoreItemConfig> MyStoreHelper::GetStorePackages() {
  std::vector<StoreItemConfig> packages;
  for (const CsvRow& row : CsvTable::Load("store_config.csv")) {
    // A downloaded table may name a template that only a later version has.
    if (!LoaderHelper::GetAsset<Template>(row.Text(kTemplate))) continue;
    packages.push_back({row.Text(kTemplate), row.Text(kProduct), row.Bool(kDefaultVisable),
                        MyCSVHelper::TicketBoosterConfigs(row.Line(), kFirstBooster)});
  }
  return packages;
}

void MyStoreHelper::SavePurchasing(const std::string& transaction,
                                   const PurchasingItem& purchasing_item) {
  // The price goes into the record as it stands now, so that GetPurchasingPrice can sum the
  // records without asking for prices that may have changed.
  const float price = OrvelPurchasingHelper::Get().GetPrice(purchasing_item.purchasing);
  const JsonValue::Object record{
      {"id", purchasing_item.purchasing},           {"time", MySystemHelper::Now()},
      {"version", GetHost().device().app_version},  {"transaction", transaction},
      {"level", MySolitaireHelper::GetPlayLevel()}, {"price", ToJson(price)}};
  GameDataHelper::Get().Edit({kPurchases}).Append(record);
  MySaleHelper::UpdateLastPrize(NextPriceStep(price), true);
}

bool MyStoreHelper::IsPaidPlayer() { return GameDataHelper::Get().HasValue(kPurchases); }

bool MyStoreHelper::IsPaidPurchasing(std::string_view id) {
  return std::ranges::any_of(Purchases(),
                             [id](const JsonValue& record) { return record["id"].AsText() == id; });
}

float MyStoreHelper::GetPurchasingPrice() {
  // Summed as double and narrowed once at the end, which keeps rounding errors from piling up over
  // many purchases.
  double total = 0;
  for (const JsonValue& record : Purchases()) total += record["price"].ToNumber();
  return static_cast<float>(total);
}

void MyStoreHelper::Bankruptcy(std::string_view use_type) {
  GameDataHelper& data = GameDataHelper::Get();
  if (data.HasValue({MyStatisticsHelper::kGroupStatistics, kOutOfMoney})) return;

  const Platform::Device& device = GetHost().device();
  const JsonValue row = JsonValue::Object{{"PartitionKey", data.GetPlayerId()},
                                          {"RowKey", device.unique_id},
                                          {"play_level", MySolitaireHelper::GetPlayLevel()},
                                          {"total_days", MyStatisticsHelper::PlayDailyNumber()},
                                          {"purchasing", ToJson(GetPurchasingPrice())},
                                          {"use_type", use_type},
                                          {"platform", device.platform_name},
                                          {"version", device.app_version},
                                          {"installer", device.installer},
                                          {"install_mode", device.install_mode}};
  // The stored row is also the mark that the check at the top looks for. The outcome of the report
  // is not looked at here, so one that fails is not repeated.
  data.SetGroupValue(MyStatisticsHelper::kGroupStatistics, kOutOfMoney, row);
  AzureTableHelper::Get().Report("Bankruptcy", row);
}

}  // namespace Quindle
