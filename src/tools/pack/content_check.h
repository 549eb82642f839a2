#pragma once

#include <string>
#include <vector>

#include "tools/pack/packer.h"

namespace Pack {

// Has the engine read every packed template and clip as the game would. Gives one line, with file
// and place, for each that is faulty or names something which does not exist.
std::vector<std::string> CheckContent(const PackSettings& settings);

}  // namespace Pack
