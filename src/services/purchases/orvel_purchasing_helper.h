#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/helpers/singleton_behaviour.h"
#include "services/device/store_service.h"
#include "services/purchases/purchasing_item.h"

namespace Quindle {

// A row of "orvel_purchasing_config.csv". Every product is consumable.
struct PurchasingInfo {
  // The store's price text, or a loading text while it has none.
  std::string GetLocalizedPriceString() const;

  std::string id;
  float localized_price = 0;  // as the table has it
};

// A delivery handler. It gives false, and changes nothing, for a delivery that is not its own.
//
// The first Save that it makes also stores that the purchase was granted, so everything that the
// purchase earns must be in the save document by then: see Reward::Owe.
using PurchasingEevet = std::function<bool(const std::string& transaction, const PurchasingItem&)>;

// Sells packages through the device's store. A screen calls OnPurchaseClicked; the package waits on
// disk for the store's answer, and a delivery goes down a chain of handlers until one takes it.
//
// Whenever the process dies, what was paid is granted exactly once. A delivery that no handler
// takes stays open with the store, and is offered again when a handler is added and at every start.
class OrvelPurchasingHelper final : public SingletonBehaviour<OrvelPurchasingHelper> {
 public:
  void Initialize();
  void OnPurchaseClicked(const PurchasingItem& package);

  // A receiver has one handler, which goes when the receiver does and so may use it. Adding a
  // second changes nothing.
  void Append(const Object& receiver, PurchasingEevet handler);
  void Insert(const Object& receiver, PurchasingEevet handler);  // at the front
  void Remove(const Object& receiver);
  void Clear() { delegate_list.clear(); }
  // The packages that are paid for and that no handler has taken yet.
  std::vector<PurchasingItem> UnclaimedPackages() const;

  // Reads the table anew.
  static std::vector<PurchasingInfo> GetPurchasings();
  // An empty row for an id that the table lacks, and before Initialize.
  PurchasingInfo GetPurchasingInfo(std::string_view id) const;
  float GetPrice(std::string_view id) const { return GetPurchasingInfo(id).localized_price; }
  // Ascending, each once.
  std::vector<float> GetPrices() const;
  std::string GetLocalizedPrice(std::string_view id) const;
  std::optional<ProductMetadata> GetProductMetadata(std::string_view id) const;
  // The store's currency, or "Unknow".
  std::string GetCountryCode() const;

  // What the store calls.
  void OnInitialized(const std::vector<Purchase>& open);
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase);
  void OnPurchaseFailed(const std::string& product_id, PurchaseFailureReason reason);

  Event<PurchaseFailureReason> failure_reason_changed;
  Event<> on_purchasing;  // a purchase is handed to the store
  Event<> on_purchased;   // the store answered, with a delivery or a failure

 private:
  struct Link {
    Ref<const Object> receiver;
    PurchasingEevet handler;
  };

  void AddLink(const Object& receiver, PurchasingEevet handler, bool at_front);
  void ReportFailure(PurchaseFailureReason reason);
  bool Settle(const Purchase& purchase);
  bool Grant(const Purchase& purchase);
  void OfferUnclaimed();

  bool ready = false;
  std::vector<PurchasingInfo> purchasing_infos;
  std::vector<Link> delegate_list;
  std::vector<Purchase> unclaimed;
};

}  // namespace Quindle
