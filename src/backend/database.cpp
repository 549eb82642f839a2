/*
 * Runs SQL on one SQLite connection and copies the results into rows that outlive the statement.
 * Run prepares, binds, steps and finalizes within a single call, and Transaction wraps several
 * such calls. Errors go through Fail, which reads the connection's latest message and so must
 * directly follow the call that failed.
 */
#include "backend/database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace Backend {
namespace {

// Another process may be posting a message into the same file.
constexpr int kBusyMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Row::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes no copy, so the text must outlive the statement; Run's parameters do.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Row ReadRow(sqlite3_stmt* statement) {
  std::vector<Row::Value> columns;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
    } else {
      // SQLite converts what is not text: NULL gives 0, and 2.7 gives 2.
      columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
    }
  }
  return Row(std::move(columns));
}

}  // namespace

std::int64_t Row::Int(int column) const {
  // A column out of range throws, unlike one of the other type.
  const auto* number = std::get_if<std::int64_t>(&columns.at(column));
  return number ? *number : 0;
}

std::string Row::Text(int column) const {
  const auto* text = std::get_if<std::string>(&columns.at(column));
  return text ? *text : "";
}

Database::Database(const std::filesystem::path& file, Platform::Durability durability)
    : connection(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open(std::filesystem::absolute(file).c_str(), &handle);
  // SQLite usually gives a handle even when opening fails, so it is owned before the check: Fail
  // needs it for the message, and it must be closed.
  connection.reset(handle);
  if (opened != SQLITE_OK) Fail();
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
  // With a write-ahead log, a commit that does not wait for the disk still cannot damage the file.
  Run("PRAGMA journal_mode = WAL");
  if (durability == Platform::Durability::kCached) Run("PRAGMA synchronous = NORMAL");
}

std::vector<Row> Database::Run(Sql sql, std::initializer_list<Row::Value> parameters) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int index = 0;
  for (const Row::Value& parameter : parameters) {
    // SQLite counts parameters from 1, hence the increment first.
    if (Bind(prepared, ++index, parameter) != SQLITE_OK) Fail();
  }
  std::vector<Row> rows;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  if (step != SQLITE_DONE) Fail();
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  // Takes the write lock at once, so waiting for another writer happens here and not midway
  // through the work. SQLite does not nest BEGIN, so work must not call Transaction on this
  // database.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Bypasses Run, which could throw and replace the exception being passed on.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Fail() const {
  throw std::runtime_error(std::string("the server's data: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace Backend
