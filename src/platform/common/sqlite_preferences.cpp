/*
 * Keeps preferences as rows of an SQLite table. Opening readies the file through PreferencesFile,
 * makes sure that the table and its digest column exist, and hands every row except the lineage
 * one to the base class with Load. Later changes come back through Commit, which stores or deletes
 * them one by one inside a single transaction. Failures below travel as plain booleans, while
 * their text waits in the connection for whoever reports them.
 */
#include "platform/common/sqlite_preferences.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/common/data_folder.h"
#include "platform/common/preferences_file.h"
#include "platform/common/preferences_judge.h"
#include "platform/common/sqlite_statement.h"

namespace Platform {
namespace {

// SQLite keeps its own copy of the text, which may be a temporary.
int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, int number) {
  return sqlite3_bind_int(statement, index, number);
}

// Widening to double is exact, so the narrowing in ValueAt loses nothing.
int Bind(sqlite3_stmt* statement, int index, float number) {
  return sqlite3_bind_double(statement, index, number);
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file, Durability durability)
    : stored(file), database(nullptr, sqlite3_close) {
  replaced = stored.Prepare();
  // A pending recovery is taken up only when Prepare reported none of its own.
  if (!replaced) replaced = stored.PendingRecovery();
  sqlite3* handle = nullptr;
  // An absolute path cannot be mistaken for a special name such as ":memory:".
  const bool opened = sqlite3_open(std::filesystem::absolute(file).c_str(), &handle) == SQLITE_OK;
  // Owned before the result is checked, since SQLite usually gives a handle even when opening
  // fails, and it must still be closed.
  database.reset(handle);
  const bool on_disk = durability == Durability::kOnDisk;
  // Stops at the first failure, so the handle still holds its message for the error below.
  // Preparing a query fails when its table is missing, so the LIMIT 0 probe needs no rows to tell
  // whether to create one.
  const bool read = opened &&
                    Execute(on_disk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF") &&
                    (PrepareSql(handle, "SELECT 1 FROM preferences LIMIT 0") ||
                     Execute(PreferencesJudge::kCreateTable)) &&
                    AddDigests() && Reload();
  if (read) PreferencesFile::StartLineage(handle);
  // SQLite falls back to read-only access for a write-protected file, so every step above may
  // succeed on one.
  if (!read || sqlite3_db_readonly(handle, "main")) {
    throw DataFolderError(
        DataFolderError::Kind::kCannotWrite, file.parent_path(),
        fmt::format("{}: {}", file.filename().string(),
                    read ? "it is read-only" : sqlite3_errmsg(handle)),
        replaced ? replaced->kept_as : std::filesystem::path(),
        {.file = file.filename().string(), .why = read ? Refusal::kReadOnly : RefusalOf(handle)});
  }
  // Without a copy the next damage would lose everything; but it is no reason not to play.
  static_cast<void>(KeepCopy());
}

SqlitePreferences::~SqlitePreferences() {
  // Must happen here: once the base destructor runs, the database is closed and this Commit can no
  // longer be reached.
  if (const Status status = Flush(); !status) fmt::print(stderr, "{}\n", status.error());
}

void SqlitePreferences::ForgetRecovery() {
  stored.ForgetRecovery();
  Preferences::ForgetRecovery();
}

Status SqlitePreferences::KeepCopy() {
  // Remembered for CopyStatus, as the constructor ignores the result.
  copied = stored.KeepCopyOf(database.get());
  return copied;
}

bool SqlitePreferences::Execute(const char* sql) {
  return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Files from before digests have a column less. Their values are trusted until they are next
// written.
bool SqlitePreferences::AddDigests() {
  return PrepareSql(database.get(), "SELECT digest FROM preferences LIMIT 0") ||
         Execute(PreferencesJudge::kAddDigestsSql);
}

bool SqlitePreferences::Reload() {
  const SqliteStatement rows = PrepareSql(database.get(), "SELECT key, value FROM preferences");
  Values stored;
  int step = SQLITE_OK;
  // A statement that failed to prepare is null; stepping it gives an error at once, and the result
  // is false.
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = TextAt(rows.get(), 0);
    // The lineage row shares the table but is no preference.
    if (key != PreferencesJudge::kLineageKey)
      stored.emplace(std::move(key), ValueAt(rows.get(), 1));
  }
  Load(std::move(stored));
  return step == SQLITE_DONE;
}

// No value means delete, which binds the key alone; storing also binds the value and a digest of
// key and value.
bool SqlitePreferences::Store(const std::string& key, const std::optional<Value>& value) {
  const SqliteStatement statement = PrepareSql(
      database.get(), value ? PreferencesJudge::kStoreSql : PreferencesJudge::kDeleteSql);
  // The held type picks the Bind overload, and so the SQLite type that ValueAt goes by when
  // reading.
  const auto bind_value = [&](const auto& held) { return Bind(statement.get(), 2, held); };
  return Bind(statement.get(), 1, key) == SQLITE_OK &&
         (!value ||
          (std::visit(bind_value, *value) == SQLITE_OK &&
           Bind(statement.get(), 3, PreferencesJudge::Digest(key, *value)) == SQLITE_OK)) &&
         sqlite3_step(statement.get()) == SQLITE_DONE;
}

Status SqlitePreferences::Commit(const Changes& changes) {
  const auto store = [this](const auto& change) { return Store(change.first, change.second); };
  // IMMEDIATE takes the write lock up front, so another writer is met before the first change and
  // not halfway.
  if (Execute("BEGIN IMMEDIATE") && std::ranges::all_of(changes, store) && Execute("COMMIT")) {
    return Status::Ok();
  }
  // Read before the rollback, which would replace the error.
  Status failure = Status::Failure(fmt::format("cannot save: {}", sqlite3_errmsg(database.get())),
                                   RefusalOf(database.get()));
  Execute("ROLLBACK");
  return failure;
}

}  // namespace Platform
