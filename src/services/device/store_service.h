#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle {

enum class PurchaseFailureReason {
  kPurchasingUnavailable,
  kExistingPurchasePending,
  kProductUnavailable,
  kSignatureInvalid,
  kUserCancelled,
  kPaymentDeclined,
  kDuplicateTransaction,
  kUnknown,
};

// kPending keeps a purchase open: the store delivers it again at every start until it is confirmed.
enum class PurchaseProcessingResult { kComplete, kPending };

// A consumable product that the game wants to sell.
struct ProductDefinition {
  std::string id;
  float list_price = 0;
};

// What the store says about a product, in the player's language and currency.
struct ProductMetadata {
  std::string localized_price_string;
  std::string localized_title;
  std::string localized_description;
  std::string iso_currency_code;
  float localized_price = 0;
};

// Something that the player has paid for.
struct Purchase {
  bool operator==(const Purchase&) const = default;

  std::string product_id;
  std::string transaction_id;
};

// The device's shop. It never answers from inside a call.
class StoreService {
 public:
  struct Listener {
    // With the payments that it holds and has not been told are complete, which it delivers next.
    std::function<void(const std::vector<Purchase>& open)> on_initialized;
    std::function<void(const std::string& reason)> on_initialize_failed;
    std::function<PurchaseProcessingResult(const Purchase&)> process_purchase;
    std::function<void(const std::string& product_id, PurchaseFailureReason)> on_purchase_failed;
  };

  static StoreService& Get();
  virtual ~StoreService() = default;

  virtual void Start(std::vector<ProductDefinition> products, Listener listener) = 0;
  // Absent for a product that the store does not list.
  virtual std::optional<ProductMetadata> FindProduct(std::string_view id) const = 0;
  // Ends in one delivery or one failure.
  virtual void InitiatePurchase(const std::string& product_id) = 0;
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

}  // namespace Quindle
