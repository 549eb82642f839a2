/*
 * Reads whole files and replaces them in one step. ReplaceFile fills a draft, closes it and
 * renames it over the target, so a failure before the rename leaves the old contents in place.
 */
#include "platform/common/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include <fmt/format.h>

#include "platform/common/refusal.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// mkostemp makes a file that only its owner can read, so ReplaceFile sets this mode explicitly.
constexpr mode_t kFileMode = 0644;

// A write may take only part of the bytes or be interrupted by a signal; both lead to another
// round with what remains.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

Status CannotWrite(const fs::path& path, const std::error_code& error) {
  return Status::Failure(fmt::format("cannot write {}: {}", path.string(), error.message()),
                         RefusalOf(error));
}

Status CannotWrite(const fs::path& path, int error_number) {
  return CannotWrite(path, std::error_code(error_number, std::generic_category()));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that shrank since its size was taken comes up short, and gives nothing rather than
  // padded bytes.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

Status ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return CannotWrite(path, error);

  // The draft lies in the target's folder because a rename cannot cross file systems.
  std::string draft = path.string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return CannotWrite(path, errno);
  const bool written = fchmod(file, kFileMode) == 0 && WriteAll(file, bytes) &&
                       (durability == Durability::kCached || fsync(file) == 0);
  // close comes first in the condition so that the descriptor is released even after a failed
  // write.
  if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return Status::Ok();

  // The message is made before unlink, which could overwrite errno.
  Status failure = CannotWrite(path, errno);
  unlink(draft.c_str());
  return failure;
}

fs::path ShippedFolder() {
  // For a program at /opt/game/bin/run this gives /opt/game/data.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

}  // namespace Platform
