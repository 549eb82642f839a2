/*
 * Sells the products of the table and matches each payment to the package it was for. A click
 * writes the package to disk and only then starts the payment; when the purchase arrives, the
 * package is found by product id and offered to the receivers in list order until one accepts. A
 * purchase that nobody takes waits in `unclaimed` and is offered again when a receiver is added.
 * The books in PurchasingData remember granted transactions, so a repeated delivery is saved and
 * completed without being handed out again.
 */
#include "services/purchases/orvel_purchasing_helper.h"

#include <algorithm>
#include <set>

#include "data/game_data_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/localization/localization_helper.h"
#include "services/purchases/purchasing_data.h"

namespace Quindle {

std::string PurchasingInfo::GetLocalizedPriceString() const {
  const auto product = OrvelPurchasingHelper::Get().GetProductMetadata(id);
  return product ? product->localized_price_string : Localize("ui_loading");
}

void OrvelPurchasingHelper::Initialize() {
  if (ready) return;
  purchasing_infos = GetPurchasings();
  std::vector<ProductDefinition> products;
  for (const PurchasingInfo& info : purchasing_infos) {
    products.push_back({info.id, info.localized_price});
  }
  StoreService::Get().Start(
      std::move(products),
      {.on_initialized = [](const std::vector<Purchase>& open) { Get().OnInitialized(open); },
       .on_initialize_failed = LogHelper::LogWarning,
       .process_purchase = [](const Purchase& purchase) { return Get().ProcessPurchase(purchase); },
       .on_purchase_failed = [](const auto& id, auto why) { Get().OnPurchaseFailed(id, why); }});
}

void OrvelPurchasingHelper::OnInitialized(const std::vector<Purchase>& open) {
  ready = true;
  // A package whose payment the store does not have was left by a process that died before the
  // store answered. Kept, it would stay for good, and could be handed out for a later payment.
  std::vector<std::string> paid;
  for (const Purchase& purchase : open) {
    // A purchase that was already granted is left out, since Settle completes it without asking
    // for its package. A product can be listed twice, once for each open payment.
    if (!PurchasingData::Get().WasGranted(purchase.transaction_id))
      paid.push_back(purchase.product_id);
  }
  if (PurchasingData::Get().KeepNewest(paid)) PlayerPrefsHelper::Flush();
}

void OrvelPurchasingHelper::OnPurchaseClicked(const PurchasingItem& package) {
  if (!ready) {
    return MemoryStringExtensions::ShowAsToast(Localize("message_purchasing_unavailable"));
  }
  // Raised only once the store is ready, because each way on from here ends in on_purchased,
  // through a delivery or through ReportFailure.
  on_purchasing.Invoke();
  if (!GetProductMetadata(package.purchasing)) {
    // In a later frame, like every answer of the store.
    return DelayDo(NextFrame(),
                   [this] { ReportFailure(PurchaseFailureReason::kProductUnavailable); });
  }
  // The purchase that comes back carries only a product id and a transaction id, so this record is
  // what tells which package was bought.
  PurchasingData::Get().PutPackage(package);
  if (PlayerPrefsHelper::Flush()) return StoreService::Get().InitiatePurchase(package.purchasing);

  // Without its package on disk, a payment could not be honoured after a crash.
  PurchasingData::Get().Clear(package.purchasing);
  DelayDo(NextFrame(), [this] { ReportFailure(PurchaseFailureReason::kUnknown); });
}

PurchaseProcessingResult OrvelPurchasingHelper::ProcessPurchase(const Purchase& purchase) {
  // This also comes for purchases delivered at the start, with no click before them, and before
  // anyone has accepted the package, so a listener must not take it as success.
  on_purchased.Invoke();
  return Settle(purchase) ? PurchaseProcessingResult::kComplete
                          : PurchaseProcessingResult::kPending;
}

void OrvelPurchasingHelper::OnPurchaseFailed(const std::string& product_id,
                                             PurchaseFailureReason reason) {
  // Stored at once: a package that a crash brought back could be handed out for a later payment.
  PurchasingData::Get().Clear(product_id);
  PlayerPrefsHelper::Flush();
  ReportFailure(reason);
}

void OrvelPurchasingHelper::ReportFailure(PurchaseFailureReason reason) {
  // The reason goes out first, so a listener to both events knows it by the time on_purchased
  // comes.
  failure_reason_changed.Invoke(reason);
  on_purchased.Invoke();
}

// True once the purchase is granted and that is on disk.
bool OrvelPurchasingHelper::Settle(const Purchase& purchase) {
  // Taken out first so that a purchase delivered or offered again is not listed twice; it goes
  // back below if nobody accepts it.
  std::erase(unclaimed, purchase);
  if (PurchasingData::Get().WasGranted(purchase.transaction_id) || Grant(purchase)) {
    // When the save fails the purchase stays open but is not put in `unclaimed`, as it has been
    // handed out already. On the next delivery WasGranted skips the handlers and only the save is
    // tried again.
    return GameDataHelper::Get().Save();
  }
  unclaimed.push_back(purchase);
  return false;
}

bool OrvelPurchasingHelper::Grant(const Purchase& purchase) {
  // The books are changed first, so that a handler's Save stores them together with what it gave.
  PurchasingData& data = PurchasingData::Get();
  // A copy of the whole books, to go back to if every receiver declines.
  const PurchasingData before = data;
  const std::optional<PurchasingItem> item = data.GetPackage(purchase.product_id);
  if (!item) return false;
  data.MarkGranted(purchase.transaction_id);

  const std::vector<Link> chain = delegate_list;  // a handler may change the list
  for (const Link& link : chain) {
    // The first handler to return true ends the walk, so order matters, and Insert puts a receiver
    // ahead of the others. A receiver that no longer exists is passed over.
    if (link.receiver && link.handler(purchase.transaction_id, *item)) return true;
  }
  // With the mark left in, the next Settle would take the transaction for granted and complete it
  // although the player got nothing.
  data = before;
  data.FlushData();
  return false;
}

void OrvelPurchasingHelper::OfferUnclaimed() {
  // The list is emptied before the walk because Settle puts refused purchases back into it, and
  // growing a vector during its own loop would invalidate the iterators.
  for (const Purchase& purchase : std::exchange(unclaimed, {})) {
    // The store was answered with kPending for these, so it has to be told separately now; for a
    // fresh delivery the return value of ProcessPurchase does that.
    if (Settle(purchase)) StoreService::Get().ConfirmPendingPurchase(purchase);
  }
}

std::vector<PurchasingItem> OrvelPurchasingHelper::UnclaimedPackages() const {
  std::vector<PurchasingItem> packages;
  for (const Purchase& purchase : unclaimed) {
    const auto& pending = PurchasingData::Get().packages;
    // Searched from the back, so that of several packages for one product the last in the list is
    // chosen.
    const auto newest = std::ranges::find(pending.rbegin(), pending.rend(), purchase.product_id,
                                          &PurchasingItem::purchasing);
    if (newest != pending.rend()) packages.push_back(*newest);
  }
  return packages;
}

void OrvelPurchasingHelper::Append(const Object& receiver, PurchasingEevet handler) {
  AddLink(receiver, std::move(handler), false);
}

void OrvelPurchasingHelper::Insert(const Object& receiver, PurchasingEevet handler) {
  AddLink(receiver, std::move(handler), true);
}

void OrvelPurchasingHelper::AddLink(const Object& receiver, PurchasingEevet handler,
                                    bool at_front) {
  // Receivers are compared by address. One that is already listed keeps its place and its first
  // handler, and the new handler is dropped.
  const auto is_receivers = [&](const Link& link) { return link.receiver.Get() == &receiver; };
  if (std::ranges::any_of(delegate_list, is_receivers)) return;
  delegate_list.insert(at_front ? delegate_list.begin() : delegate_list.end(),
                       {receiver, std::move(handler)});
  // Not at once: the receiver is probably still being set up.
  if (!unclaimed.empty()) DelayDo(NextFrame(), [this] { OfferUnclaimed(); });
}

void OrvelPurchasingHelper::Remove(const Object& receiver) {
  std::erase_if(delegate_list, [&](const Link& link) {
    // Links whose receiver is gone are swept out along the way.
    return !link.receiver || link.receiver.Get() == &receiver;
  });
}

std::vector<PurchasingInfo> OrvelPurchasingHelper::GetPurchasings() {
  std::vector<PurchasingInfo> infos;
  for (const CsvRow& row : CsvTable::Load("orvel_purchasing_config.csv")) {
    if (!row.Text(0).empty()) infos.push_back({row.Text(0), row.Float(1)});
  }
  return infos;
}

PurchasingInfo OrvelPurchasingHelper::GetPurchasingInfo(std::string_view id) const {
  const auto found = std::ranges::find(purchasing_infos, id, &PurchasingInfo::id);
  // An unknown id gives a default PurchasingInfo and no error.
  return found == purchasing_infos.end() ? PurchasingInfo() : *found;
}

std::vector<float> OrvelPurchasingHelper::GetPrices() const {
  // The set both sorts and removes repeats: 4.99, 0.99, 4.99 comes out as 0.99, 4.99.
  std::set<float> prices;
  for (const PurchasingInfo& info : purchasing_infos) prices.insert(info.localized_price);
  return {prices.begin(), prices.end()};
}

std::string OrvelPurchasingHelper::GetLocalizedPrice(std::string_view id) const {
  return GetPurchasingInfo(id).GetLocalizedPriceString();
}

std::optional<ProductMetadata> OrvelPurchasingHelper::GetProductMetadata(
    std::string_view id) const {
  // Absent for every product until OnInitialized has run, which is why prices show the loading
  // text until then.
  return ready ? StoreService::Get().FindProduct(id) : std::nullopt;
}

std::string OrvelPurchasingHelper::GetCountryCode() const {
  const auto product =
      purchasing_infos.empty() ? std::nullopt : GetProductMetadata(purchasing_infos.front().id);
  return product ? product->iso_currency_code : "Unknow";
}

}  // namespace Quindle
