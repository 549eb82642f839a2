#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/lumbrix.h"
#include "services/device/store_service.h"

namespace Quindle {

// A shop that charges nothing: a sheet on which to buy, cancel, or have the payment declined. Like
// a real one it keeps its own record of what was paid, apart from the game's data, and delivers a
// purchase at every start until the game has confirmed it.
class StandInStore final : public StoreService {
 public:
  // The sheet's other buttons.
  static constexpr const char* kBuyButton = "buy_btn";
  static constexpr const char* kDeclineButton = "decline_btn";

  // Paid and not yet confirmed.
  static std::vector<Purchase> OpenPurchases();

  void Start(std::vector<ProductDefinition> products, Listener listener) override;
  std::optional<ProductMetadata> FindProduct(std::string_view id) const override;
  void InitiatePurchase(const std::string& product_id) override;
  void ConfirmPendingPurchase(const Purchase& purchase) override;

  // For tests: whether it starts, and a button to press in the player's place.
  bool available = true;
  std::optional<std::string> scripted_answer;

 private:
  void OnAnswer(const std::string& product_id, const std::string& button);
  void Deliver(const Purchase& purchase);
  void Fail(const std::string& product_id, PurchaseFailureReason reason);

  std::vector<ProductDefinition> products;
  Listener listener;
};

}  // namespace Quindle
