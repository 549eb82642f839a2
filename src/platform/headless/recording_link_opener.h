#pragma once

#include <vector>

#include "platform/link_opener.h"

namespace Platform {

// Remembers addresses in place of opening them.
class RecordingLinkOpener final : public LinkOpener {
 public:
  const std::vector<std::string>& opened() const { return urls; }

 private:
  bool Launch(const std::string& url) override {
    urls.push_back(url);
    return true;
  }

  std::vector<std::string> urls;
};

}  // namespace Platform
