#pragma once

#include "platform/device.h"

namespace Platform {

// The facts about this machine and its user's language.
Device DescribeDesktop();

}  // namespace Platform
