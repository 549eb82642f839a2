/*
 * Maps the names used by the game to files under a writable and a shipped root. Each such name
 * passes through Inside first, and one that would leave its root reads as missing or fails to
 * write. The external calls take a path as given. Contents are read and replaced by the helpers in
 * files.h.
 */
#include "platform/common/file_storage.h"

#include <fmt/format.h>

#include "platform/common/files.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Nothing unless `path` names something strictly inside `root`.
std::optional<fs::path> Inside(const fs::path& root, std::string_view path) {
  // Normalizing first resolves the dots within: "a/../b" becomes "b" and is accepted, while
  // "a/../../b" becomes "../b" and is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  // Refusing "." also keeps Delete from removing the whole root. A zero byte would end the name
  // early once it reaches the system.
  if (relative.empty() || relative.is_absolute() || relative == "." || *relative.begin() == ".." ||
      path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  return root / relative;
}

bool ExistsIn(const fs::path& root, std::string_view path) {
  const std::optional<fs::path> file = Inside(root, path);
  std::error_code error;
  // With an error code, a check that fails gives false instead of throwing.
  return file && fs::exists(*file, error);
}

std::optional<std::string> ReadIn(const fs::path& root, std::string_view path) {
  const std::optional<fs::path> file = Inside(root, path);
  return file ? ReadFile(*file) : std::nullopt;
}

Status Outside(std::string_view path) {
  return Status::Failure(fmt::format("\"{}\" is not inside the data folder", path));
}

}  // namespace

bool FileStorage::Exists(std::string_view path) const { return ExistsIn(writable, path); }

bool FileStorage::ShippedExists(std::string_view path) const { return ExistsIn(shipped, path); }

std::optional<std::string> FileStorage::Read(std::string_view path) const {
  return ReadIn(writable, path);
}

std::optional<std::string> FileStorage::ReadShipped(std::string_view path) const {
  return ReadIn(shipped, path);
}

std::optional<std::string> FileStorage::ReadExternal(const fs::path& file) const {
  return ReadFile(file);
}

Status FileStorage::WriteExternal(const fs::path& file, std::string_view bytes) {
  return ReplaceFile(fs::absolute(file), bytes);
}

Status FileStorage::Write(std::string_view path, std::string_view bytes) {
  const std::optional<fs::path> file = Inside(writable, path);
  return file ? ReplaceFile(*file, bytes) : Outside(path);
}

Status FileStorage::Delete(std::string_view path) {
  const std::optional<fs::path> file = Inside(writable, path);
  if (!file) return Outside(path);
  std::error_code error;
  // A folder goes with all it holds. A path that does not exist is no error, so deleting twice
  // succeeds.
  fs::remove_all(*file, error);
  if (!error) return Status::Ok();
  return Status::Failure(fmt::format("cannot delete {}: {}", file->string(), error.message()));
}

}  // namespace Platform
