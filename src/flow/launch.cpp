/*
 * Boots the world by adding QuindleSplash to a new node.
 */
#include "flow/launch.h"

#include "flow/app/quindle_splash.h"

namespace Quindle {

void Launch() { Node::Create("quindle_splash")->Add<QuindleSplash>(); }

}  // namespace Quindle
