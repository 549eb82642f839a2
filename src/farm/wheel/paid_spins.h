#pragma once

#include <optional>
#include <string>

#include "framework/helpers/singleton_behaviour.h"

namespace Lumbrix {
class JsonFields;
}

namespace Quindle {

struct PurchasingItem;

// A gold wheel's spin that is paid for.
struct PaidSpin {
  void Bind(JsonFields& fields);

  std::string transaction;
  std::string purchasing_id;
  bool raised = false;  // by a video
};

// The spins that the player is owed. Each stays in the save document from its delivery until its
// wheel has stopped, and the hub spins any that it finds there.
class PaidSpins final : public SingletonBehaviour<PaidSpins> {
 public:
  // From now on, takes the deliveries of spins that no open wheel takes.
  void Initialize();

  // Records the purchase and the spin, and saves.
  static PaidSpin Add(const std::string& transaction, const PurchasingItem& item, bool raised);
  static std::optional<PaidSpin> Next();
  // Does not save.
  static void Remove(const PaidSpin& spin);
};

}  // namespace Quindle
