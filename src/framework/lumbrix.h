// What every file of the framework and the game starts from: the engine's core, and the names that
// each layer takes over from the one below it.
#pragma once

#include "engine/engine.h"
#include "platform/date_time.h"
#include "platform/host.h"

namespace Lumbrix {
using namespace Engine;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
}  // namespace Lumbrix

namespace Quindle {
using namespace Lumbrix;
}  // namespace Quindle
