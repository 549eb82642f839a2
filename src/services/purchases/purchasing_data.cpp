/*
 * Keeps two lists for purchases: packages that wait, and transactions that were granted. Each
 * change is made in memory first and then handed to FlushData; calls that change nothing skip it.
 */
#include "services/purchases/purchasing_data.h"

#include <algorithm>
#include <ranges>

namespace Quindle {
namespace {

// A store repeats only what it has not been told is complete, which is the last one or two.
constexpr size_t kTransactionsKept = 50;

}  // namespace

void PurchasingData::PutPackage(PurchasingItem package) {
  packages.push_back(std::move(package));
  FlushData();
}

std::optional<PurchasingItem> PurchasingData::GetPackage(std::string_view id) {
  // Searches from the back, where the latest package was pushed.
  const auto newest =
      std::ranges::find(packages.rbegin(), packages.rend(), id, &PurchasingItem::purchasing);
  if (newest == packages.rend()) return std::nullopt;
  PurchasingItem package = std::move(*newest);
  packages.erase(std::prev(newest.base()));
  FlushData();
  return package;
}

bool PurchasingData::KeepNewest(const std::vector<std::string>& products) {
  std::vector<PurchasingItem> kept;
  // With products {x} and packages x1, x2, the backward walk keeps x2 and then skips x1; inserting
  // at the front restores oldest-first order.
  for (const PurchasingItem& package : packages | std::views::reverse) {
    const auto wanted = std::ranges::count(products, package.purchasing);
    if (std::ranges::count(kept, package.purchasing, &PurchasingItem::purchasing) < wanted) {
      kept.insert(kept.begin(), package);
    }
  }
  if (kept.size() == packages.size()) return false;
  packages = std::move(kept);
  FlushData();
  return true;
}

void PurchasingData::MarkGranted(const std::string& transaction) {
  // Drops the oldest first, so a list of 50 stays at 50.
  if (granted.size() >= kTransactionsKept) granted.erase(granted.begin());
  granted.push_back(transaction);
  FlushData();
}

bool PurchasingData::WasGranted(const std::string& transaction) const {
  return std::ranges::count(granted, transaction) > 0;
}

}  // namespace Quindle
