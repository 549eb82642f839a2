#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/preferences.h"
#include "platform/status.h"

struct sqlite3;

namespace Platform {

// The SQLite file of the preferences, and beside it a copy of the last state in which it was found
// sound. A file that cannot be used is never deleted or written over: it is moved aside, together
// with its journal, under a name of its own.
class PreferencesFile {
 public:
  explicit PreferencesFile(std::filesystem::path path);

  // Leaves a file that can be opened, or none. When the one there cannot be used, or is missing
  // while there is a copy, it puts the copy in its place if the copy is sound, and says what it
  // did. Throws when it cannot move a file aside.
  std::optional<Recovery> Prepare() const;

  // Replaces the copy with a snapshot of `database`, which holds this file and has just been read
  // whole. The old copy stays until the new one is on disk.
  Status KeepCopyOf(sqlite3* database) const;

  const std::filesystem::path& copy() const { return copy_file; }

  // Why SQLite cannot read and write the file as preferences; nothing when it can.
  static std::optional<std::string> Problem(const std::filesystem::path& path);
  // Stored beside each value, since SQLite itself does not see damage inside one.
  static std::string Digest(std::string_view key, const Preferences::Value& value);
  // Each of these beside a database belongs to it.
  static constexpr std::array<const char*, 3> kSideFiles{"-journal", "-wal", "-shm"};

 private:
  // Gives the new place of the file.
  std::filesystem::path MoveAside(const std::filesystem::path& file) const;
  std::optional<Recovery> StartFromCopy(Recovery recovery) const;

  std::filesystem::path file;
  std::filesystem::path copy_file;
};

}  // namespace Platform
