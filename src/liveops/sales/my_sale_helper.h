#pragma once

#include <functional>
#include <string>
#include <vector>

#include "liveops/sales/sale_type_config.h"

namespace Quindle {

struct ChapterConfig;

// The time-limited offers. Which offer of a type is shown follows a price ladder that all types
// share: one step up after a purchase, one step down after an offer that was not bought. A type
// whose table is missing or empty never starts.
class MySaleHelper {
 public:
  // Hears true when the popup is closed.
  using Closed = std::function<void(bool)>;

  // Offered by the hub's popup queue.
  static constexpr const char* kNormalSale = "normal_sale_config";
  // Offered to a player who is out of coins and leaves the store without any.
  static constexpr const char* kBankruptcySale = "bankruptcy_sale_config";

  // --- Starting an offer. Each says whether the popup opened. ---

  // The popup queue's step.
  static bool StartSale(const ChapterConfig& chapter_config);
  // If the player is far enough, the type's cool-down is over and none of its offers is running.
  static bool StartSale(const std::string& sale_type, Closed closed);
  static bool StartBankruptcySale(Closed closed = {});
  // Without those conditions.
  static bool DebugStartSale(const std::string& sale_type, Action closed);
  static bool DebugStartSale(Action closed = {});
  // Shows every offer of every type, and changes nothing in the save.
  static void StartAllSalesDemo(Action closed = {});

  // --- Running offers ---

  static std::vector<SaleGroupConfig> GetSaleConfigs(const std::string& sale_type);
  // Turns each into the offer that the ladder picks now, with the same end, and saves.
  static void ResetSale();

  // --- The price ladder ---

  // The product to offer next; empty when there is none to choose from.
  static std::string RandomPurchasing(std::vector<std::string> purchasing_ids);
  // Moves the ladder to that price, after a purchase or after an offer, and saves.
  static void UpdateLastPrize(float current_price, bool purchasing);
};

}  // namespace Quindle
