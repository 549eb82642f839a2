#pragma once

namespace Quindle {

// Starts the game in the current world, which is new. The window and the driver both begin here.
void Launch();

}  // namespace Quindle
