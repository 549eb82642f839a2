#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/common/preferences_folder.h"
#include "platform/common/preferences_judge.h"
#include "platform/common/recovery_note.h"
#include "platform/preferences.h"
#include "platform/status.h"

struct sqlite3;

namespace Platform {

// The SQLite file of the preferences, and beside it a copy of the last state in which it was found
// sound. A file that cannot be used is never deleted or written over: it is moved aside, together
// with its journal, under a name of its own. A file that is sound but cannot be written is left
// alone, since that is the folder's problem and not the file's.
//
// Its parts: how a file is judged (preferences_judge), the copy (preferences_snapshot), the lineage
// that copies carry (preferences_lineage), and what is done when the file cannot be used
// (preferences_recovery), with its note (recovery_note).
class PreferencesFile {
 public:
  using Inspection = PreferencesJudge::Inspection;

  explicit PreferencesFile(const std::filesystem::path& path);

  // Leaves a file that can be opened, or none. When the one there cannot be used, is missing, or
  // holds nothing while the copy holds values, it puts the copy in its place if the copy is
  // sound, and says what it did. That is noted on disk before anything is moved, so that it is
  // still due after a crash: see PendingRecovery(). Throws DataFolderError when the file cannot be
  // written, when the copy that it needs cannot be read, or when the folder refuses the recovery.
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
  std::optional<Recovery> PendingRecovery() const { return note.Read(); }
  // The player has been told.
  void ForgetRecovery() const { note.Remove(); }

  const std::filesystem::path& copy() const { return copy_file; }

  static Inspection Inspect(const std::filesystem::path& path) {
    return PreferencesJudge::Inspect(path);
  }
  // Why SQLite cannot read the file as preferences; nothing when it can.
  static std::optional<std::string> Problem(const std::filesystem::path& path) {
    return Inspect(path).problem;
  }
  static constexpr auto kSideFiles = StoredFiles::kSideFiles;

 private:
  std::optional<Recovery> SetAsideSideFilesThatAreNoFiles() const;
  std::optional<Recovery> StartFromCopy(Recovery recovery) const;
  std::optional<Recovery> StartAfresh(Recovery recovery, const Inspection& copied) const;
  std::optional<PreferencesJudge::Salvage> WhatCanBeSaved() const;
  std::optional<Recovery> StartFromSalvage(Recovery recovery,
                                           const PreferencesJudge::Salvage& salvage) const;
  // Puts `restored` in place of the file, which is moved aside first if it is there.
  Recovery PutInPlace(const std::filesystem::path& restored, Recovery recovery) const;
  // What the player is to be told: what she has not yet been told comes first.
  Recovery Told(Recovery recovery, bool file_was_there) const;
  void RefuseUnreadableCopy() const;
  // Where a damaged `file`, or one set aside for another reason, would be kept.
  std::filesystem::path PlaceAside(const std::filesystem::path& file,
                                   std::string_view why = "damaged") const;
  void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                 const std::filesystem::path& kept_so_far) const;
  // A sound copy that holds values.
  bool CopyHoldsValues() const;

  std::filesystem::path file;
  std::filesystem::path copy_file;
  RecoveryNote note;
};

}  // namespace Platform
