#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace Platform {

// A file that the system refused to write, and why, so far as the player can be told so in their
// own words.
struct RefusedFile {
  std::string file;  // its name in the folder; empty when it is the folder itself
  Refusal why = Refusal::kOther;
};

// Why the game cannot keep its data in a folder. The message is one line for the player.
class DataFolderError final : public std::runtime_error {
 public:
  enum class Kind { kCannotWrite, kCannotRead, kInUse };

  DataFolderError(Kind kind, std::filesystem::path folder, std::string reason,
                  std::filesystem::path kept_as = {}, RefusedFile refused = {});

  Kind kind;
  std::filesystem::path folder;
  std::string reason;  // in the words of the system; for kCannotRead, the name of the file
  // Where the saved game lies that could not be read and was moved aside before the folder
  // refused more; empty when nothing in the folder was changed.
  std::filesystem::path kept_as;
  RefusedFile refused;  // for kCannotWrite
};

// Sole use of the folder in which the game keeps its data. Two copies of the game on one folder
// would overwrite each other's progress. The system lifts the lock however the process ends.
class DataFolder {
 public:
  // "quindle" in the user's XDG data home.
  static std::filesystem::path DefaultPath();

  // Makes the folder if need be. Throws DataFolderError when it cannot be written to or is in use.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return folder; }
  std::filesystem::path PreferencesFile() const { return folder / "preferences.sqlite"; }
  // Each folder passes for a device of its own, so that a server can tell two on one machine apart.
  std::string DeviceId(std::string_view machine_id) const;

 private:
  std::filesystem::path folder;
  int lock = -1;
};

}  // namespace Platform
