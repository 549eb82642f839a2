/*
 * Keeps paid wheel spins in the save document under their transaction, from delivery until a wheel
 * has used them. Add writes a spin, Next reads the first one without taking it out, and Remove
 * deletes it once its prize is settled.
 */
#include "farm/wheel/paid_spins.h"

#include "data/game_data_helper.h"
#include "framework/json/json_record.h"
#include "liveops/store/my_store_helper.h"
#include "services/purchases/orvel_purchasing_helper.h"

namespace Quindle {
namespace {

constexpr const char* kPaidSpins = "paid_spins";

}  // namespace

void PaidSpin::Bind(JsonFields& fields) {
  fields("transaction", transaction)("purchasing_id", purchasing_id)("raised", raised);
}

void PaidSpins::Initialize() {
  OrvelPurchasingHelper::Get().Insert(
      *this, [](const std::string& transaction, const PurchasingItem& item) {
        // WheelScene buys a spin with the same id as package and product, which is how it is told
        // from other purchases. Returning false leaves those to other handlers.
        const bool is_spin = item.package == item.purchasing;
        if (is_spin) Add(transaction, item, false);
        return is_spin;
      });
}

PaidSpin PaidSpins::Add(const std::string& transaction, const PurchasingItem& item, bool raised) {
  const PaidSpin spin{transaction, item.purchasing, raised};
  // Set before SavePurchasing, so that the purchase is not saved without its spin. With the
  // transaction as key, a repeated delivery overwrites a waiting spin instead of adding a second.
  GameDataHelper::Get().SetGroupValue(kPaidSpins, transaction, ToJson(spin));
  MyStoreHelper::SavePurchasing(transaction, item);
  return spin;
}

std::optional<PaidSpin> PaidSpins::Next() {
  const JsonValue::Object spins = GameDataHelper::Get().GetValue(kPaidSpins).Members();
  if (spins.empty()) return std::nullopt;
  PaidSpin spin = FromJson<PaidSpin>(spins.front().second);
  // Under any other name it could not be removed, and would be spun for ever.
  spin.transaction = spins.front().first;
  return spin;
}

void PaidSpins::Remove(const PaidSpin& spin) {
  GameDataHelper::Get().ClearValue(kPaidSpins, spin.transaction);
}

}  // namespace Quindle
