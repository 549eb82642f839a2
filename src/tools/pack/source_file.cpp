/*
 * Reads a source whole into memory and replaces output files, turning a failure of either into an
 * exception, so that callers have no result to check.
 */
#include "tools/pack/source_file.h"

#include "platform/common/files.h"

namespace Pack {

SourceFile SourceFile::Read(const std::filesystem::path& path) {
  std::optional<std::string> bytes = Platform::ReadFile(path);
  if (!bytes) throw ContentError(path, "cannot be read");
  return {path, std::move(*bytes)};
}

void WriteOutput(const std::filesystem::path& path, std::string_view bytes) {
  const Platform::Status status = Platform::ReplaceFile(path, bytes, Platform::Durability::kCached);
  if (!status) throw std::runtime_error(status.error());
}

}  // namespace Pack
