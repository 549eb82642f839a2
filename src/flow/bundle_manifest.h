#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

// The list of all bundles, each with a hash of its content.
class BundleManifest {
 public:
  struct Entry {
    std::string name;
    std::string hash;
  };

  // Absent when the bundle is null or holds no readable manifest. A manifest can come from a
  // server, so names that would lead out of the bundle folder are left out.
  static std::optional<BundleManifest> Read(const Asset<Bundle>& bundle);

  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

}  // namespace Quindle
