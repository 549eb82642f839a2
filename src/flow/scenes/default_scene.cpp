/*
 * Registers the popup as a component; it has no behaviour of its own.
 */
#include "flow/scenes/default_scene.h"

namespace Quindle {

REGISTER_COMPONENT(DefaultScene);

}  // namespace Quindle
