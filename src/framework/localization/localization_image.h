#pragma once

#include "framework/localization/ui_localization.h"

namespace Lumbrix {

// Gives the UIImage on its node the picture that the text names, so each language can have its own.
class LocalizationImage final : public UILocalization {
 public:
  void Refresh() override;
};

}  // namespace Lumbrix
