#include "framework/ui/pointer_relays.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIPointerHandler);
REGISTER_COMPONENT(UIDragHandler);

}  // namespace Lumbrix
