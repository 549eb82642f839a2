#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Pack {

// Bytes by entry name.
using ZipEntries = std::map<std::string, std::string>;

// Replaces `path` with a zip archive. The same entries always give the same bytes.
void WriteZip(const std::filesystem::path& path, const ZipEntries& entries);

}  // namespace Pack
