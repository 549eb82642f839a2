#include "tools/drive/registry.h"

namespace Drive {

Registry& Registry::Get() {
  // Filled before main() runs, and only read afterwards.
  static Registry registry;
  return registry;
}

}  // namespace Drive
