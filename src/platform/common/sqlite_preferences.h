#pragma once

#include <filesystem>
#include <memory>

#include "platform/common/files.h"
#include "platform/common/preferences_file.h"
#include "platform/preferences.h"

struct sqlite3;

namespace Platform {

// Preferences in an SQLite file. A flush is one transaction, so after a crash the file holds all
// of it or none.
class SqlitePreferences final : public Preferences {
 public:
  // A file that cannot be used is moved aside, and the copy of its last sound state, if there is
  // one, takes its place: see recovery(). Throws DataFolderError when even that fails.
  explicit SqlitePreferences(const std::filesystem::path& file,
                             Durability durability = Durability::kOnDisk);
  // Flushes.
  ~SqlitePreferences() override;

  // Drops whatever was not flushed, as a crash would. False when the file cannot be read.
  bool Reload();

  void ForgetRecovery() override;
  Status CopyStatus() const override { return copied; }
  Status KeepCopy() override;

 private:
  Status Commit(const Changes& changes) override;
  bool Execute(const char* sql);
  bool AddDigests();
  bool Store(const std::string& key, const std::optional<Value>& value);

  PreferencesFile stored;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  Status copied;
};

}  // namespace Platform
