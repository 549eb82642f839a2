#include "flow/launch.h"

#include "engine/engine.h"
#include "flow/shipped_bundles.h"

namespace Quindle {

void Launch() { LoadShippedBundles(); }

}  // namespace Quindle
