#pragma once

#include <string>

#include "platform/status.h"

namespace Quindle {

enum class DataFolderTrouble { kCannotWrite, kCannotRead, kInUse };

// In place of the game, when it cannot keep its data in `folder`: a box that says so and why, whose
// button quits. The folder is not touched, though a saved game that could not be read may have
// been moved to `kept_as` before the folder refused more, and the box then says where it lies. For
// kCannotRead, `reason` is the name of the file in the folder that this user may not read. For
// kCannotWrite, `reason` is in the system's words, and the box says in the player's words why
// `refused_file` (or the folder itself, if none) was refused where `why` can.
void LaunchWithoutDataFolder(DataFolderTrouble trouble, const std::string& folder,
                             const std::string& reason, const std::string& kept_as = {},
                             const std::string& refused_file = {},
                             Platform::Refusal why = Platform::Refusal::kOther);

}  // namespace Quindle
