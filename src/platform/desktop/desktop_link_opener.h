#pragma once

#include "platform/common/process.h"
#include "platform/link_opener.h"

namespace Platform {

// Opens addresses with whatever the desktop has chosen for them.
class DesktopLinkOpener final : public LinkOpener {
 private:
  bool Launch(const std::string& url) override {
    return static_cast<bool>(StartProgram({"xdg-open", url}));
  }
};

}  // namespace Platform
