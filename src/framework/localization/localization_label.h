#pragma once

#include "framework/localization/ui_localization.h"

namespace Lumbrix {

// Fills the first Text on or below its node: `"LocalizationLabel": {"key": "btn_ok"}`.
class LocalizationLabel final : public UILocalization {
 public:
  void Refresh() override;
};

}  // namespace Lumbrix
