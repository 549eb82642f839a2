#include "platform/common/preferences_lineage.h"

#include "platform/common/preferences_file.h"

#include <random>
#include <string>

#include "platform/common/preferences_folder.h"
#include "platform/common/preferences_judge.h"
#include "platform/common/sqlite_statement.h"

namespace Platform {
namespace {

using PreferencesJudge::kLineageKey;

int BindKey(sqlite3_stmt* statement) {
  return sqlite3_bind_text64(statement, 1, kLineageKey.data(), kLineageKey.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

}  // namespace

int32_t FormerLineageOf(sqlite3* database) {
  const SqliteStatement version = PrepareSql(database, "PRAGMA user_version");
  return sqlite3_step(version.get()) == SQLITE_ROW ? sqlite3_column_int(version.get(), 0) : 0;
}

// Files from before lineages have none, which matches any.
int32_t LineageOf(sqlite3* database) {
  const SqliteStatement row = PrepareSql(
      database, "SELECT value FROM preferences WHERE key = ? AND typeof(value) = 'integer'");
  BindKey(row.get());
  if (sqlite3_step(row.get()) == SQLITE_ROW) return sqlite3_column_int(row.get(), 0);
  return FormerLineageOf(database);
}

int32_t LineageOf(const std::filesystem::path& file) {
  return LineageOf(StoredFiles::Open(file, SQLITE_OPEN_READONLY).get());
}

void SetLineage(sqlite3* database, int32_t lineage) {
  const SqliteStatement store = PrepareSql(database, PreferencesJudge::kStoreSql);
  BindKey(store.get());
  sqlite3_bind_int(store.get(), 2, lineage);
  const std::string digest = PreferencesJudge::Digest(kLineageKey, lineage);
  sqlite3_bind_text64(store.get(), 3, digest.data(), digest.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  // Without it the copy is merely less guarded; no reason not to play.
  sqlite3_step(store.get());
}

bool HasLineageRow(sqlite3* database) {
  const SqliteStatement row = PrepareSql(database, "SELECT 1 FROM preferences WHERE key = ?");
  BindKey(row.get());
  return sqlite3_step(row.get()) == SQLITE_ROW;
}

void PreferencesFile::StartLineage(sqlite3* database) {
  if (HasLineageRow(database)) return;
  // A file of the release before carries its lineage over.
  int32_t lineage = FormerLineageOf(database);
  if (lineage == 0) {
    std::random_device entropy;
    // Positive, so that no new lineage is the none of older files.
    lineage = std::uniform_int_distribution<int32_t>(1)(entropy);
  }
  SetLineage(database, lineage);
}

}  // namespace Platform
