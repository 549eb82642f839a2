#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace Platform {

// Nothing unless `path` is a regular file that could be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Whether a write must survive a power cut, or only the end of the program.
enum class Durability { kOnDisk, kCached };

// Writes beside `path` and then renames, so that no reader ever sees half a file. Makes missing
// folders.
Status ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                   Durability durability = Durability::kOnDisk);

// The packed content: "data", beside the folder that holds the running program.
std::filesystem::path ShippedFolder();

}  // namespace Platform
