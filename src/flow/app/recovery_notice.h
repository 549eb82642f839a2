#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

// When the saved game could not be used and had to be replaced, says so in a box that only its
// button closes, with where the file that could not be read now lies; `done` runs after that.
// Otherwise `done` runs at once.
void TellOfReplacedSave(Action done);

}  // namespace Quindle
