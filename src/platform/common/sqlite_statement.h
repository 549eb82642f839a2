#pragma once

#include <memory>
#include <string>

#include <sqlite3.h>

#include "platform/common/refusal.h"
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

// Why the last failure of `database` came. SQLite calls only a disk that is wholly full a full
// disk, and most else an error of input or output, so the system's error says more where it gave
// one.
inline Refusal RefusalOf(sqlite3* database) {
  const int code = sqlite3_errcode(database) & 0xff;
  if (code == SQLITE_FULL) return Refusal::kNoRoom;
  if (const Refusal why = RefusalOf(sqlite3_system_errno(database)); why != Refusal::kOther) {
    return why;
  }
  switch (code) {
    case SQLITE_READONLY:
      return Refusal::kReadOnly;
    case SQLITE_PERM:
      return Refusal::kNotAllowed;
    case SQLITE_IOERR:
      return Refusal::kDiskFault;
    default:
      return Refusal::kOther;
  }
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
