#pragma once

#include <string>

#include "framework/helpers/delay_behaviour.h"

namespace Quindle {

// The base of the widgets that their template ties to one booster.
class BoosterBehaviour : public DelayBehaviour {
 public:
  void Bind(Fields& fields) override;

  std::string booster;

 protected:
  // Runs `action` now, and on every change of the booster for as long as this widget exists.
  void Follow(Action action);
  std::int64_t StoredCount() const;
};

}  // namespace Quindle
