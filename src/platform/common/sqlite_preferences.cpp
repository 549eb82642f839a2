#include "platform/common/sqlite_preferences.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Platform {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Null when it fails; SQLite then refuses to bind or step it.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, int number) {
  return sqlite3_bind_int(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, float number) {
  return sqlite3_bind_double(statement, index, number);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return TextAt(row, column);
  }
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file, Durability durability)
    : database(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const bool opened = sqlite3_open(std::filesystem::absolute(file).c_str(), &handle) == SQLITE_OK;
  database.reset(handle);
  const bool on_disk = durability == Durability::kOnDisk;
  const bool read =
      opened && Execute(on_disk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF") &&
      Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)") && Reload();
  if (!read || sqlite3_db_readonly(handle, "main")) {
    throw std::runtime_error(fmt::format("cannot use the saved data {}: {}", file.string(),
                                         read ? "it is read-only" : sqlite3_errmsg(handle)));
  }
}

SqlitePreferences::~SqlitePreferences() {
  if (const Status status = Flush(); !status) fmt::print(stderr, "{}\n", status.error());
}

bool SqlitePreferences::Execute(const char* sql) {
  return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqlitePreferences::Reload() {
  const Statement rows = Prepare(database.get(), "SELECT key, value FROM preferences");
  Values stored;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    stored.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  }
  Load(std::move(stored));
  return step == SQLITE_DONE;
}

bool SqlitePreferences::Store(const std::string& key, const std::optional<Value>& value) {
  const Statement statement =
      Prepare(database.get(), value ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)"
                                    : "DELETE FROM preferences WHERE key = ?");
  const auto bind_value = [&](const auto& held) { return Bind(statement.get(), 2, held); };
  return Bind(statement.get(), 1, key) == SQLITE_OK &&
         (!value || std::visit(bind_value, *value) == SQLITE_OK) &&
         sqlite3_step(statement.get()) == SQLITE_DONE;
}

Status SqlitePreferences::Commit(const Changes& changes) {
  const auto store = [this](const auto& change) { return Store(change.first, change.second); };
  if (Execute("BEGIN IMMEDIATE") && std::ranges::all_of(changes, store) && Execute("COMMIT")) {
    return Status::Ok();
  }
  Status failure = Status::Failure(fmt::format("cannot save: {}", sqlite3_errmsg(database.get())));
  Execute("ROLLBACK");
  return failure;
}

}  // namespace Platform
