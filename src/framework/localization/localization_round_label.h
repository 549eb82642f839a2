#pragma once

#include "framework/localization/ui_localization.h"

namespace Lumbrix {

// Fills the first UIRoundLabel on or below its node.
class LocalizationRoundLabel final : public UILocalization {
 public:
  void Refresh() override;
};

}  // namespace Lumbrix
