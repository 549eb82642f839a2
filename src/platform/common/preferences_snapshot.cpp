/*
 * Writes preferences databases as whole new files, either as a backup of an open database or as a
 * fresh table filled from salvaged values. KeepCopyOf decides whether the standing copy may be
 * replaced, moves one of another lineage aside, and then has Snapshot write a temporary file and
 * rename it over the copy. Both writers keep one order: clear the target, fill it, take down
 * SQLite's error, close the database, then delete the file or sync it.
 */
#include "platform/common/preferences_snapshot.h"

#include <fmt/format.h>

#include "platform/common/preferences_file.h"
#include "platform/common/preferences_folder.h"
#include "platform/common/preferences_lineage.h"
#include "platform/common/sqlite_statement.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace StoredFiles;

// Writes a snapshot of `source` beside `target` and then renames it into place, so that `target`
// is always either the old file or the whole new one.
Status Snapshot(sqlite3* source, const fs::path& target) {
  const fs::path temporary = WithSuffix(target, ".new");
  if (const Status written = WriteSnapshot(source, temporary); !written) {
    return Status::Failure(fmt::format("cannot write {}: {}", target.string(), written.error()),
                           written.why());
  }
  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) {
    // The old target is untouched at this point, so only the temporary has to go.
    RemoveWithSideFiles(temporary);
    return Status::Failure(fmt::format("cannot write {}: {}", target.string(), renamed.message()),
                           RefusalOf(renamed));
  }
  // WriteSnapshot has synced the contents already; the new name lasts through a crash only once
  // the folder is synced too.
  SyncFolderOf(target);
  return Status::Ok();
}

// One prepared statement serves all the rows. The first failing row ends the loop, and WriteValues
// then skips its COMMIT and removes the file.
bool StoreAll(sqlite3* database, const PreferencesJudge::Salvage& values) {
  const SqliteStatement store = PrepareSql(database, PreferencesJudge::kStoreSql);
  for (const auto& [key, value] : values.values) {
    // SQLite takes new bindings only on a statement that has been reset since its last step.
    sqlite3_reset(store.get());
    sqlite3_bind_text64(store.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (const auto* number = std::get_if<int>(&value)) {
      sqlite3_bind_int(store.get(), 2, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
      sqlite3_bind_double(store.get(), 2, *real);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text64(store.get(), 2, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    const std::string digest = PreferencesJudge::Digest(key, value);
    // The binding outlasts this pass, while `digest` does not; SQLITE_TRANSIENT makes SQLite keep
    // its own copy.
    sqlite3_bind_text64(store.get(), 3, digest.data(), digest.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
    if (sqlite3_step(store.get()) != SQLITE_DONE) return false;
  }
  return true;
}

}  // namespace

Status WriteSnapshot(sqlite3* source, const fs::path& target) {
  RemoveWithSideFiles(target);  // left by a run that died while writing it
  SqliteDatabase copy = Open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
  // -1 copies all pages in one step. Anything but SQLITE_DONE, a busy source included, counts as
  // failure.
  const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  // Finishing a null backup does nothing and gives SQLITE_OK, so a failed init shows only in
  // `copied`.
  const bool finished = sqlite3_backup_finish(backup) == SQLITE_OK;
  // The words and the reason belong to the open handle, so both are taken before it is closed.
  const std::string said = sqlite3_errmsg(copy.get());
  const Refusal why = RefusalOf(copy.get());
  copy.reset();
  if (!copied || !finished) {
    RemoveWithSideFiles(target);
    return Status::Failure(said, why);
  }
  SyncFile(target);
  return Status::Ok();
}

Status WriteValues(const PreferencesJudge::Salvage& values, int32_t lineage,
                   const fs::path& target) {
  // SQLITE_OPEN_CREATE would open a file already there as it is, old rows and all.
  RemoveWithSideFiles(target);
  SqliteDatabase database = Open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  const auto run = [&](const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  };
  // Each step runs only if those before it succeeded, so COMMIT is reached only with every value
  // stored. The synchronous setting comes before BEGIN because SQLite does not change it inside a
  // transaction.
  const bool written = run("PRAGMA synchronous = FULL") && run("BEGIN") &&
                       run(PreferencesJudge::kCreateTable) && StoreAll(database.get(), values) &&
                       run("COMMIT");
  // The lineage is among the values, unless the file is of a release before lineage rows.
  const std::string former = fmt::format("PRAGMA user_version = {}", lineage);
  if (written) run(former.c_str());
  const std::string said = sqlite3_errmsg(database.get());
  const Refusal why = RefusalOf(database.get());
  database.reset();
  if (!written) {
    RemoveWithSideFiles(target);
    return Status::Failure(said, why);
  }
  SyncFile(target);
  return Status::Ok();
}

// A copy that is missing, has a problem or holds no rows counts as nothing worth keeping, and
// KeepCopyOf then overwrites it without further questions.
bool PreferencesFile::CopyHoldsValues() const {
  if (!Exists(copy_file)) return false;
  const Inspection copied = Inspect(copy_file);
  return !copied.problem && copied.rows > 0;
}

Status PreferencesFile::KeepCopyOf(sqlite3* database) const {
  // The copy never goes back to less than it holds; the player starts again by deleting both.
  if (CopyHoldsValues()) {
    // The lineage row says nothing about the player's settings: a database with that row alone
    // counts 0 here and leaves the copy as it is.
    const std::string sql = fmt::format("SELECT count(*) FROM preferences WHERE key != '{}'",
                                        PreferencesJudge::kLineageKey);
    const SqliteStatement count = PrepareSql(database, sql.c_str());
    const bool holds_values =
        sqlite3_step(count.get()) == SQLITE_ROW && sqlite3_column_int64(count.get(), 0) > 0;
    if (!holds_values) return Status::Ok();
    // A file put in place by hand, of another line, does not replace the copy of this one.
    const int32_t copied = LineageOf(copy_file);
    // With a copy of lineage 7 and a database of lineage 9, the copy is renamed aside; with 7 and
    // 7, or a copy that reads 0, it is simply replaced.
    if (copied != 0 && copied != LineageOf(database)) {
      std::error_code error;
      fs::rename(copy_file, PlaceAside(copy_file, "earlier"), error);
      if (error) {
        // Going on to Snapshot would overwrite the copy that could not be moved.
        return Status::Failure(
            fmt::format("cannot keep {}: {}", copy_file.string(), error.message()),
            RefusalOf(error));
      }
    }
  }
  return Snapshot(database, copy_file);
}

}  // namespace Platform
