#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/preferences.h"
#include "platform/status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// The SQLite file of the preferences, and beside it a copy of the last state in which it was found
// sound. A file that cannot be used is never deleted or written over: it is moved aside, together
// with its journal, under a name of its own. A file that is sound but cannot be written is left
// alone, since that is the folder's problem and not the file's.
class PreferencesFile {
 public:
  // What a look at a file found, without writing to it.
  struct Inspection {
    std::optional<std::string> problem;  // why it cannot be used; nothing when it can
    int64_t rows = 0;                    // values it holds
  };

  explicit PreferencesFile(std::filesystem::path path);

  // Leaves a file that can be opened, or none. When the one there cannot be used, is missing, or
  // holds nothing while the copy holds values, it puts the copy in its place if the copy is
  // sound, and says what it did. That is noted on disk before anything is moved, so that it is
  // still due after a crash: see PendingRecovery(). Throws DataFolderError when the file cannot be
  // written, or when the folder refuses the recovery.
  std::optional<Recovery> Prepare() const;

  // Replaces the copy with a snapshot of `database`, which holds this file and has just been read
  // whole. The old copy stays until the new one is on disk, and stays for good when `database`
  // holds nothing while the copy holds values.
  Status KeepCopyOf(sqlite3* database) const;

  // Marks a file that has no lineage yet as the start of one. A copy holds the lineage of the file
  // it was taken from, and is not replaced by a file of another, which only hands can put there:
  // it is kept as preferences-copy-earlier-1.sqlite (2, 3, ...).
  static void StartLineage(sqlite3* database);

  // The recovery of which the player has not yet been told, from this start or one before.
  std::optional<Recovery> PendingRecovery() const;
  // The player has been told.
  void ForgetRecovery() const;

  const std::filesystem::path& copy() const { return copy_file; }

  static Inspection Inspect(const std::filesystem::path& path);
  // Why SQLite cannot read the file as preferences; nothing when it can.
  static std::optional<std::string> Problem(const std::filesystem::path& path) {
    return Inspect(path).problem;
  }
  // Stored beside each value, since SQLite itself does not see damage inside one. It covers the
  // value as SQLite keeps it.
  static std::string Digest(std::string_view key, const Preferences::Value& value);
  // Whether `digest` belongs to the value in `column` of `row`, in this form or the one before.
  static bool Matches(std::string_view digest, std::string_view key, sqlite3_stmt* row, int column);
  // Each of these beside a database belongs to it.
  static constexpr std::array<const char*, 3> kSideFiles{"-journal", "-wal", "-shm"};

 private:
  std::optional<Recovery> StartFromCopy(Recovery recovery) const;
  // Where a damaged `file`, or one set aside for another reason, would be kept.
  std::filesystem::path PlaceAside(const std::filesystem::path& file,
                                   std::string_view why = "damaged") const;
  void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                 const std::filesystem::path& kept_so_far) const;
  void NoteRecovery(const Recovery& recovery) const;
  // A sound copy that holds values.
  bool CopyHoldsValues() const;

  std::filesystem::path file;
  std::filesystem::path copy_file;
  std::filesystem::path notice_file;
};

}  // namespace Platform
