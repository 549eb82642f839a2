#pragma once

#include "platform/random.h"

namespace Drive {

class Driver;

// Does to the game one of the things that life does: an absence, a clock set forward or back, a
// resized window, a network that comes or goes, mail, a save from another device, a stalled frame
// or, if allowed, a restart.
void CauseMishap(Driver& driver, Platform::Random& random, bool may_restart);

}  // namespace Drive
