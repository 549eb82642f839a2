#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"
#include "liveops/store/store_item_config.h"

namespace Quindle {

struct PurchasingItem;

// The way into the store, and the record of what the player has bought.
class MyStoreHelper {
 public:
  // `user_open` is false for a player who is sent here because something cannot be paid; one who
  // then leaves without new coins may get the bankruptcy sale. `user_call` runs on closing.
  static void ShowStore(bool user_open, Action user_call = {});
  static std::vector<StoreItemConfig> GetStorePackages();

  // Records a delivered purchase, moves the sales' price ladder one step above it, and saves. Owe
  // what was bought first, so that both are stored together.
  static void SavePurchasing(const std::string& transaction, const PurchasingItem& purchasing_item);
  static bool IsPaidPlayer();
  static bool IsPaidPurchasing(std::string_view id);
  // The sum of all that was paid.
  static float GetPurchasingPrice();

  // Reports the first time that this player could not pay for a booster in a level.
  static void Bankruptcy(std::string_view use_type);
};

}  // namespace Quindle
