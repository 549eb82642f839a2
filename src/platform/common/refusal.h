#pragma once

#include <system_error>

#include "platform/status.h"

namespace Platform {

// What an error of the system, by its number, means to the player; kOther for all that only the
// system's own words can say.
Refusal RefusalOf(int error_number);
Refusal RefusalOf(const std::error_code& error);

}  // namespace Platform
