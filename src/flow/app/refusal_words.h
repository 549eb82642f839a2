#pragma once

#include <string>

#include "platform/status.h"

namespace Quindle {

// Why the system refused to write, in the player's language; empty for a refusal that only the
// system's own words, which are English, can explain.
std::string RefusalWords(Platform::Refusal why);

// The same, or else the system's words.
std::string RefusalWords(const Platform::Status& refused);

}  // namespace Quindle
