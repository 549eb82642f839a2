#pragma once

#include "platform/clipboard.h"

namespace Platform {

// A clipboard that no other program shares.
class MemoryClipboard final : public Clipboard {
 public:
  std::string GetText() const override { return content; }
  void SetText(const std::string& text) override { content = text; }

 private:
  std::string content;
};

}  // namespace Platform
