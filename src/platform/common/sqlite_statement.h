#pragma once

#include <cerrno>
#include <memory>
#include <string>

#include <sqlite3.h>

#include "platform/preferences.h"

namespace Platform {

using SqliteStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
using SqliteDatabase = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Null when it fails; SQLite then refuses to bind or step it.
inline SqliteStatement PrepareSql(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

// Whether the last failure of `database` was for want of room on the disk, or of the room that this
// user may take there: SQLite itself calls only the first a full disk.
inline bool OutOfRoom(sqlite3* database) {
  const int error = sqlite3_system_errno(database);
  return sqlite3_errcode(database) == SQLITE_FULL || error == ENOSPC || error == EFBIG ||
         error == EDQUOT;
}

inline std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

inline Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return TextAt(row, column);
  }
}

}  // namespace Platform
