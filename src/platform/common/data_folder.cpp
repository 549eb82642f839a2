/*
 * Claims the data folder for one process, and explains a refusal in a form that both code and
 * player can use. The constructor makes the folder, checks access and takes a lock that lasts as
 * long as the object. DeviceId then derives a stable identifier from the machine and the folder's
 * place.
 */
#include "platform/common/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/common/hash.h"
#include "platform/common/refusal.h"

namespace Platform {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "quindle";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("there is no home folder; use --data-dir");
  return fs::path(home) / ".local/share/quindle";
}

DataFolderError::DataFolderError(Kind kind, fs::path folder, std::string reason, fs::path kept_as,
                                 RefusedFile refused)
    : std::runtime_error(
          kind == Kind::kInUse
              ? fmt::format("another copy of the game is using the data folder {}", folder.string())
          : kind == Kind::kCannotRead
              ? fmt::format("may not read {} in the data folder {}", reason, folder.string())
              : fmt::format("cannot write to the data folder {}: {}", folder.string(), reason)),
      kind(kind),
      folder(std::move(folder)),
      reason(std::move(reason)),
      kept_as(std::move(kept_as)),
      refused(std::move(refused)) {}

DataFolder::DataFolder(fs::path path) : folder(std::move(path)) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) == 0) {
    // The lock sits on the folder itself and needs no file of its own. O_CLOEXEC keeps programs
    // started by the game from inheriting the descriptor, and with it the lock.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (lock < 0) {
    // When the folder could be made, the reason is still in errno, from either access or open.
    if (!error) error.assign(errno, std::generic_category());
    throw DataFolderError(DataFolderError::Kind::kCannotWrite, folder, error.message(), {},
                          {.why = RefusalOf(error)});
  }
  // A file system that has no locks at all is no reason not to play.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for an object whose constructor throws.
    close(lock);
    throw DataFolderError(DataFolderError::Kind::kInUse, folder, "it is locked");
  }
}

DataFolder::~DataFolder() { close(lock); }

std::string DataFolder::DeviceId(std::string_view machine_id) const {
  // The canonical path gives one id however the folder is reached, through symbolic links or a
  // relative path. Moving the folder changes the id.
  return Hash128(std::string(machine_id) + std::filesystem::canonical(folder).string());
}

}  // namespace Platform
