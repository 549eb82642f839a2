/*
 * Starts time-limited offers, keeps their end times in the save and chooses products by a price
 * ladder. StartSale checks the level, the cool-down and the running offers, then hands over to
 * DebugStartSale, which picks a group, stores it, moves the ladder and opens the popup. The ladder
 * consists of a rounded price and a bought flag in the save: UpdateLastPrize writes them and
 * RandomPurchasing reads them.
 */
#include "liveops/sales/my_sale_helper.h"

#include <cmath>

#include "data/game_data_helper.h"
#include "flow/hub/chapter_scene.h"
#include "framework/extensions/number_text.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/my_system_helper.h"
#include "liveops/sales/special_sale_button_ui.h"
#include "liveops/sales/special_sale_scene.h"
#include "services/purchases/orvel_purchasing_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// These strings are keys in the save. Changing one, spelling included, would cut existing players
// off from their stored cool-downs, offers or ladder.
constexpr const char* kGroup = "speacil_sales";
constexpr const char* kLadderPrice = "price";
constexpr const char* kLadderBought = "purchasing";
constexpr const char* kCoolDownEnd = "expired_time";
constexpr const char* kOffers = "sales";

constexpr float kCentsPerUnit = 100;

struct SaleTables {
  SaleTables() {
    for (const std::string name : {MySaleHelper::kBankruptcySale, MySaleHelper::kNormalSale}) {
      SaleTypeConfig type =
          SaleTypeConfig::Parse(LoaderHelper::GetText(name + ".csv").value_or(""));
      // Leaving out a table without groups lets PickGroup count on at least one, so callers check
      // Types().contains first.
      if (!type.sale_group_configs.empty()) sale_type_configs.emplace(name, std::move(type));
    }
  }

  std::map<std::string, SaleTypeConfig> sale_type_configs;
};

const std::map<std::string, SaleTypeConfig>& Types() {
  return PerWorld<SaleTables>().sale_type_configs;
}

// Halves go to the even neighbour.
int RoundPrice(float price) { return TruncateClamped<int>(std::nearbyint(price)); }

float PriceOf(const std::string& id) { return OrvelPurchasingHelper::Get().GetPrice(id); }

// The find cannot miss, because RandomPurchasing returns one of the ids it is given unless the
// list is empty. If two groups start with the same product, the first in the table is taken.
const SaleGroupConfig& PickGroup(const SaleTypeConfig& type) {
  std::vector<std::string> ids;
  for (const SaleGroupConfig& group : type.sale_group_configs) ids.push_back(group.purchasing_id());
  return *std::ranges::find(type.sale_group_configs, MySaleHelper::RandomPurchasing(ids),
                            &SaleGroupConfig::purchasing_id);
}

// An offer of 90 minutes started at 12:00 ends at 13:30. With 0 minutes it lasts until the type's
// date, which is DateTime::MaxValue() when the table gives none.
DateTime EndOfOfferFromNow(const SaleTypeConfig& type, const SaleGroupConfig& group) {
  return group.duration_minute > 0 ? MySystemHelper::Now().AddMinutes(group.duration_minute)
                                   : type.expired_date;
}

// Each group's identifier, and when its offer ends.
JsonValue::Object RunningOffers(const std::string& sale_type) {
  JsonValue::Object offers =
      GameDataHelper::Get().GetGroup2Value(kGroup, sale_type, kOffers).Members();
  // Filters a copy, so expired offers stay in the save until the next write. An offer whose end is
  // exactly now is already over.
  std::erase_if(offers, [now = MySystemHelper::Now()](const auto& offer) {
    return offer.second.ToDateTime() <= now;
  });
  return offers;
}

}  // namespace

bool MySaleHelper::StartSale(const ChapterConfig&) { return StartSale(kNormalSale, {}); }

bool MySaleHelper::StartBankruptcySale(Closed closed) {
  return StartSale(kBankruptcySale, std::move(closed));
}

bool MySaleHelper::StartSale(const std::string& sale_type, Closed closed) {
  if (!Types().contains(sale_type)) return false;
  const SaleTypeConfig& type = Types().at(sale_type);
  if (MySolitaireHelper::GetPlayLevel() < type.start_level) return false;

  GameDataHelper& data = GameDataHelper::Get();
  const DateTime now = MySystemHelper::Now();
  if (now <= data.GetGroup2Value(kGroup, sale_type, kCoolDownEnd).ToDateTime()) return false;
  // The cool-down restarts before the running offers are looked at, so a call that they turn away
  // uses it up as well.
  data.SetGroup2Value(kGroup, sale_type, kCoolDownEnd, now.AddDays(type.duration_days));

  if (!RunningOffers(sale_type).empty()) return false;
  return DebugStartSale(sale_type, [closed = std::move(closed)] { Call(closed, true); });
}

bool MySaleHelper::DebugStartSale(Action closed) {
  return DebugStartSale(kNormalSale, std::move(closed));
}

bool MySaleHelper::DebugStartSale(const std::string& sale_type, Action closed) {
  if (!Types().contains(sale_type)) return false;
  const SaleTypeConfig& type = Types().at(sale_type);
  // A copy, because the end time is set on it while the parsed table must stay as it is.
  SaleGroupConfig group = PickGroup(type);
  group.expired_time = EndOfOfferFromNow(type, group);

  // Replaces the whole object, so this offer becomes the only one stored for the type.
  GameDataHelper::Get().SetGroup2Value(kGroup, sale_type, kOffers,
                                       JsonValue::Object{{group.identifier, group.expired_time}});
  // Counts the offer as not bought until a purchase reports otherwise. The call also saves, which
  // writes out the offer and the cool-down set before it.
  UpdateLastPrize(group.MinPrice(), false);

  if (const Ref<ChapterScene> hub = ChapterScene::Find()) {
    hub->node().Broadcast(&SpecialSaleButtonUI::StartSpecialSale);
  }
  SpecialSaleScene::Open()->OnStart({group}, std::move(closed));
  return true;
}

void MySaleHelper::StartAllSalesDemo(Action closed) {
  std::vector<SaleGroupConfig> groups;
  for (const auto& [name, type] : Types()) {
    for (const SaleGroupConfig& group : type.sale_group_configs) {
      groups.emplace_back(group).expired_time = EndOfOfferFromNow(type, group);
    }
  }
  SpecialSaleScene::Open()->OnStart(groups, std::move(closed));
}

std::vector<SaleGroupConfig> MySaleHelper::GetSaleConfigs(const std::string& sale_type) {
  if (!Types().contains(sale_type)) return {};
  const std::vector<SaleGroupConfig>& groups = Types().at(sale_type).sale_group_configs;

  std::vector<SaleGroupConfig> running;
  for (const auto& [identifier, end] : RunningOffers(sale_type)) {
    const auto group = std::ranges::find(groups, identifier, &SaleGroupConfig::identifier);
    // An identifier that is in the save but no longer in the table is skipped.
    if (group != groups.end()) running.emplace_back(*group).expired_time = end.ToDateTime();
  }
  return running;
}

void MySaleHelper::ResetSale() {
  GameDataHelper& data = GameDataHelper::Get();
  for (const auto& [name, type] : Types()) {
    JsonValue offers = JsonValue::Object();
    for (const SaleGroupConfig& running : GetSaleConfigs(name)) {
      // The ladder does not move in this loop, so each running offer of a type turns into the same
      // group. Two of them therefore share one key, and the end that is set last remains.
      offers.Set(PickGroup(type).identifier, running.expired_time);
    }
    data.SetGroup2Value(kGroup, name, kOffers, std::move(offers));
  }
  data.Save();
}

// The pick follows from the prices and the ladder, not from chance. With rounded prices 2, 5 and
// 10 and the ladder at 7, a bought offer leads to 10 and one not bought to 5. Beyond the ends the
// nearest product serves: a ladder at 12 gives 10 after a purchase, and one at 1 gives 2 without.
std::string MySaleHelper::RandomPurchasing(std::vector<std::string> purchasing_ids) {
  if (purchasing_ids.empty()) return {};
  // The search below needs ascending prices. The sort is stable, so products of equal price keep
  // the order in which they were passed.
  std::ranges::stable_sort(purchasing_ids, {}, PriceOf);

  const GameDataHelper& data = GameDataHelper::Get();
  const int ladder = data.GetGroupValue(kGroup, kLadderPrice).AsInt();
  const auto first_not_below = std::ranges::find_if(
      purchasing_ids,
      [ladder](const std::string& id) { return RoundPrice(PriceOf(id)) >= ladder; });

  if (data.GetGroupValue(kGroup, kLadderBought).AsBool()) {
    return first_not_below == purchasing_ids.end() ? purchasing_ids.back() : *first_not_below;
  }
  // The check for `begin` keeps the index -1 inside the list. When each price is below the ladder,
  // `first_not_below` is the end and -1 gives the dearest product.
  return first_not_below == purchasing_ids.begin() ? purchasing_ids.front() : first_not_below[-1];
}

void MySaleHelper::UpdateLastPrize(float current_price, bool purchasing) {
  // Cutting to the cent first can change the result: 2.505 becomes 2.50 and is stored as 2,
  // whereas rounding it directly would give 3.
  const float to_the_cent = std::trunc(current_price * kCentsPerUnit) / kCentsPerUnit;
  GameDataHelper& data = GameDataHelper::Get();
  data.SetGroupValue(kGroup, kLadderPrice, RoundPrice(to_the_cent));
  data.SetGroupValue(kGroup, kLadderBought, purchasing);
  data.Save();
}

}  // namespace Quindle
