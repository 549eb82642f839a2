#pragma once

#include "platform/clipboard.h"

namespace Platform {

// The desktop's clipboard. It works while a window is open.
class SdlClipboard final : public Clipboard {
 public:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
};

}  // namespace Platform
