#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/helpers/singleton_data.h"
#include "services/purchases/purchasing_item.h"

namespace Quindle {

// The packages that wait for the store's answer, and the latest transactions that were granted. It
// lives in the preferences, so each change is stored in one step with the next save of the game.
struct PurchasingData : SingletonData<PurchasingData> {
  void Bind(JsonFields& fields) { fields("packages", packages)("granted", granted); }

  void PutPackage(PurchasingItem package);
  // Takes the newest package of that product off the list.
  std::optional<PurchasingItem> GetPackage(std::string_view id);
  void Clear(std::string_view id) { GetPackage(id); }
  // Keeps, of each product, as many of the newest packages as `products` names it, and drops the
  // rest. True when that dropped any.
  bool KeepNewest(const std::vector<std::string>& products);

  void MarkGranted(const std::string& transaction);
  bool WasGranted(const std::string& transaction) const;

  std::vector<PurchasingItem> packages;  // oldest first
  std::vector<std::string> granted;
};

}  // namespace Quindle
