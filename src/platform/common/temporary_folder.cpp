#include "platform/common/temporary_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "quindle-";
constexpr std::string_view kOwnerSuffix = ".owner";
// Empty folders of this name without an owner file, from before there were any, go once they are
// this old; a folder that is being made is never so old.
constexpr auto kOrphanAge = std::chrono::hours(1);

fs::path OwnerOf(const fs::path& folder) { return folder.string() + std::string(kOwnerSuffix); }

// Locked before it takes its name, so that no owner file is ever seen unlocked while its process
// lives.
int TakeOwnership(const fs::path& folder) {
  std::string draft = OwnerOf(folder).string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return -1;
  if (flock(file, LOCK_EX | LOCK_NB) != 0 || rename(draft.c_str(), OwnerOf(folder).c_str()) != 0) {
    unlink(draft.c_str());
    close(file);
    return -1;
  }
  return file;
}

// The owner file of a process that has ended can be locked.
bool OwnerIsGone(const fs::path& owner_file) {
  const int file = open(owner_file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) return false;
  struct stat found {};
  const bool gone =
      fstat(file, &found) == 0 && found.st_uid == geteuid() && flock(file, LOCK_EX | LOCK_NB) == 0;
  close(file);
  return gone;
}

void ClearWhatKilledRunsLeft(const fs::path& temporary) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kPrefix)) continue;
    std::error_code ignored;
    if (name.ends_with(kOwnerSuffix)) {
      if (!OwnerIsGone(entry.path())) continue;
      const fs::path folder = name.substr(0, name.size() - kOwnerSuffix.size());
      fs::remove_all(temporary / folder, ignored);
      fs::remove(entry.path(), ignored);
    } else if (entry.is_directory(ignored) && !entry.is_symlink(ignored) &&
               !fs::exists(OwnerOf(entry.path()), ignored) &&
               fs::last_write_time(entry.path(), ignored) <
                   fs::file_time_type::clock::now() - kOrphanAge) {
      // Only when empty.
      fs::remove(entry.path(), ignored);
    }
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  const fs::path temporary = fs::temp_directory_path();
  ClearWhatKilledRunsLeft(temporary);
  std::string name = temporary / (std::string(kPrefix) + "XXXXXX");
  if (!mkdtemp(name.data())) {
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
  }
  folder = name;
  // Without it the folder is merely left behind by a kill.
  owner = TakeOwnership(folder);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (owner < 0) return;
  fs::remove(OwnerOf(folder), ignored);
  close(owner);
}

}  // namespace Platform
