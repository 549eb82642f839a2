/*
 * Takes a purchase through a ledger in storage: an accepted answer is recorded there, then
 * delivered, and the entry goes once the game has reported it complete or confirmed it. Start has
 * to come first, since it sets the listener, and products are known only after its delayed part
 * has run. The listener is called only from delayed calls, never from inside the method that
 * caused them.
 */
#include "services/stand_ins/stand_in_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/extensions/ui_extensions.h"
#include "framework/json/json_value.h"
#include "framework/localization/localization_helper.h"
#include "platform/clock.h"
#include "platform/storage.h"
#include "services/stand_ins/system_sheet.h"

namespace Quindle {
namespace {

constexpr const char* kLedgerFile = "stand_in_store.json";
constexpr float kAnswerSeconds = 0.1f;

// The ledger maps each open transaction to its product.
JsonValue ReadLedger() {
  const std::string text = GetHost().storage().Read(kLedgerFile).value_or("");
  // A missing or unreadable file counts as an empty ledger, and the next write replaces it.
  return JsonValue::Parse(text).value_or(JsonValue::Object());
}

bool WriteLedger(const JsonValue& ledger) {
  return static_cast<bool>(GetHost().storage().Write(kLedgerFile, ledger.Serialize()));
}

// Not from the random source, which a fixed seed would make repeat itself in the next run.
std::string NewTransactionId() {
  // The count separates two purchases within one tick: with an empty ledger the first ends in "-0"
  // and, once that is recorded, the next in "-1".
  return fmt::format("stand-in-{}-{}", GetHost().clock().UtcNow().Ticks(),
                     ReadLedger().Members().size());
}

// Unscaled, so that the shop also answers while the game's time is stopped.
void Later(Action action) { After(kAnswerSeconds, std::move(action)).SetUnscaled(); }

}  // namespace

std::vector<Purchase> StandInStore::OpenPurchases() {
  std::vector<Purchase> purchases;
  for (const auto& [transaction, product] : ReadLedger().Members()) {
    purchases.push_back({product.AsText().value_or(""), transaction});
  }
  return purchases;
}

void StandInStore::Start(std::vector<ProductDefinition> definitions, Listener game) {
  listener = std::move(game);
  Later([this, definitions = std::move(definitions)] {
    if (!available) return listener.on_initialize_failed("the store is switched off");
    products = definitions;
    // Read before the game is told, so that a new purchase made inside on_initialized is not also
    // delivered by the loop below.
    const std::vector<Purchase> open = OpenPurchases();
    listener.on_initialized(open);
    for (const Purchase& purchase : open) Deliver(purchase);
  });
}

std::optional<ProductMetadata> StandInStore::FindProduct(std::string_view id) const {
  const auto product = std::ranges::find(products, id, &ProductDefinition::id);
  // Also the result for every id before the start has finished, so an early purchase fails as
  // unavailable.
  if (product == products.end()) return std::nullopt;
  // Two decimals at all times: 5 becomes "$5.00".
  return ProductMetadata{.localized_price_string = fmt::format("${:.2f}", product->list_price),
                         .localized_title = Localize("stand_in_store_product"),
                         .iso_currency_code = "USD",
                         .localized_price = product->list_price};
}

void StandInStore::InitiatePurchase(const std::string& product_id) {
  const std::optional<ProductMetadata> product = FindProduct(product_id);
  if (!product) return Fail(product_id, PurchaseFailureReason::kProductUnavailable);
  // What is paid for already is not sold again.
  for (const Purchase& purchase : OpenPurchases()) {
    // Delivered again under its old transaction, without a sheet or a new ledger entry.
    if (purchase.product_id == product_id) return Deliver(purchase);
  }
  // Placed after both checks, so a scripted answer takes the same path as a pressed button.
  if (scripted_answer) return OnAnswer(product_id, *scripted_answer);

  const auto sheet = SystemSheet::Open(
      "store_sheet",
      [this, product_id](const std::string& button) { OnAnswer(product_id, button); });
  UIExtensions::SetText(sheet->node(), "bg/product", product->localized_title);
  UIExtensions::SetText(sheet->node(), "bg/price", product->localized_price_string);
}

void StandInStore::ConfirmPendingPurchase(const Purchase& purchase) {
  Later([purchase] {
    // Read when the delay is over, not when the call is made, so purchases recorded meanwhile are
    // not overwritten.
    JsonValue ledger = ReadLedger();
    ledger.Remove(purchase.transaction_id);
    WriteLedger(ledger);  // if that fails, it is merely delivered again
  });
}

void StandInStore::OnAnswer(const std::string& product_id, const std::string& button) {
  using enum PurchaseFailureReason;
  if (button == kDeclineButton) return Fail(product_id, kPaymentDeclined);
  // Covers the close button, and so the back key too.
  if (button != kBuyButton) return Fail(product_id, kUserCancelled);

  const Purchase purchase{product_id, NewTransactionId()};
  // Recorded before delivery, so a game that stops during the delay gets the purchase at its next
  // start. If the write fails, nothing is delivered.
  if (!WriteLedger(ReadLedger().Set(purchase.transaction_id, product_id))) {
    return Fail(product_id, kUnknown);
  }
  Deliver(purchase);
}

void StandInStore::Deliver(const Purchase& purchase) {
  Later([this, purchase] {
    // With any other result the entry stays in the ledger until the game calls
    // ConfirmPendingPurchase itself.
    if (listener.process_purchase(purchase) == PurchaseProcessingResult::kComplete) {
      ConfirmPendingPurchase(purchase);
    }
  });
}

void StandInStore::Fail(const std::string& product_id, PurchaseFailureReason reason) {
  // The id is captured as a copy, because the caller's string may be gone when the delay ends.
  Later([this, product_id, reason] { listener.on_purchase_failed(product_id, reason); });
}

}  // namespace Quindle
