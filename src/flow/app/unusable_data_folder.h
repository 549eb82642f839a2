#pragma once

#include <string>

namespace Quindle {

enum class DataFolderTrouble { kCannotWrite, kInUse };

// In place of the game, when it cannot keep its data in `folder`: a box that says so and why, whose
// button quits. The folder is not touched.
void LaunchWithoutDataFolder(DataFolderTrouble trouble, const std::string& folder,
                             const std::string& reason);

}  // namespace Quindle
