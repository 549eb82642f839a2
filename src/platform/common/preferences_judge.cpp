#include "platform/common/preferences_judge.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "platform/common/hash.h"
#include "platform/common/preferences_folder.h"
#include "platform/common/sqlite_statement.h"

namespace Platform::PreferencesJudge {
namespace {

namespace fs = std::filesystem;
using namespace StoredFiles;

// A key that the game never uses, and that a column with numeric affinity would turn into a number.
constexpr std::string_view kTrialKey = "0";
// Each kind of value the game stores, chosen so that any affinity changes one of them: a text
// that reads as a number, an integer, and a real number without a fraction.
const std::array<Preferences::Value, 3> kTrialValues{std::string("12"), 7, 2.0f};
// Those that the game fetches or works out again.
// The lineage, if lost, comes back from the copy.
constexpr std::array<std::string_view, 2> kRebuildable{"bundle_cache_code", kLineageKey};

std::string LittleEndian(uint64_t bits) {
  std::string bytes(sizeof bits, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(bits & 0xFF);
    bits >>= 8;
  }
  return bytes;
}

// The key, the type in which SQLite keeps the value and the value's bytes as it keeps them, so
// that nothing but the stored value itself can change the digest.
std::string StoredDigest(std::string_view key, int type, std::string_view bytes) {
  return Hash128(fmt::format("{}:{}\n{}\n", key.size(), key, type) + std::string(bytes));
}

// As the first files with digests were written: the value formatted as text.
std::string TextDigest(std::string_view key, const Preferences::Value& value) {
  const std::string text =
      std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
  return Hash128(fmt::format("{}\n{}\n{}", key, value.index(), text));
}

std::string ColumnBytes(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return LittleEndian(static_cast<uint64_t>(sqlite3_column_int64(row, column)));
    case SQLITE_FLOAT:
      return LittleEndian(std::bit_cast<uint64_t>(sqlite3_column_double(row, column)));
    case SQLITE_NULL:
      return {};
    default: {
      const auto* blob = static_cast<const char*>(sqlite3_column_blob(row, column));
      return blob ? std::string(blob, sqlite3_column_bytes(row, column)) : std::string();
    }
  }
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const Preferences::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *number);
  }
  if (const auto* number = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, *number);
  }
  return BindText(statement, index, std::get<std::string>(value));
}

// A database without the table is another program's, unless it is empty and so new.
Inspection WithoutTable(sqlite3* database) {
  const SqliteStatement count = PrepareSql(database, "SELECT count(*) FROM sqlite_schema");
  if (sqlite3_step(count.get()) != SQLITE_ROW) return {.problem = sqlite3_errmsg(database)};
  if (sqlite3_column_int(count.get(), 0) > 0) {
    return {.problem = "it holds something else", .foreign = true};
  }
  return {};
}

bool HasTable(sqlite3* database) {
  return PrepareSql(database, "SELECT 1 FROM preferences LIMIT 0") != nullptr;
}

bool HasDigests(sqlite3* database) {
  return PrepareSql(database, "SELECT digest FROM preferences LIMIT 0") != nullptr;
}

// Stores `value` under the trial key as the game would, and reads it back.
std::optional<std::string> TryValue(sqlite3* trial, const Preferences::Value& value) {
  const SqliteStatement store = PrepareSql(trial, kStoreSql);
  if (!store) return sqlite3_errmsg(trial);
  BindText(store.get(), 1, kTrialKey);
  BindValue(store.get(), 2, value);
  BindText(store.get(), 3, Digest(kTrialKey, value));
  if (sqlite3_step(store.get()) != SQLITE_DONE) return sqlite3_errmsg(trial);

  const SqliteStatement read = PrepareSql(
      trial, "SELECT typeof(key), value, digest FROM preferences WHERE key = ? COLLATE BINARY");
  BindText(read.get(), 1, kTrialKey);
  int found = 0;
  while (sqlite3_step(read.get()) == SQLITE_ROW) {
    ++found;
    if (TextAt(read.get(), 0) != "text") return "its keys are not kept as text";
    if (!Matches(TextAt(read.get(), 2), kTrialKey, read.get(), 1)) {
      return "it changes the values stored in it";
    }
  }
  if (found != 1) return "its keys are not unique";
  return std::nullopt;
}

std::optional<std::string> TryWrites(sqlite3* trial) {
  if (!HasDigests(trial) && sqlite3_exec(trial, kAddDigestsSql, nullptr, nullptr, nullptr)) {
    return sqlite3_errmsg(trial);
  }
  for (const Preferences::Value& value : kTrialValues) {
    if (std::optional<std::string> problem = TryValue(trial, value)) return problem;
  }
  const SqliteStatement remove = PrepareSql(trial, kDeleteSql);
  BindText(remove.get(), 1, kTrialKey);
  if (sqlite3_step(remove.get()) != SQLITE_DONE) return sqlite3_errmsg(trial);
  return std::nullopt;
}

// What the game would have read, as the rows are kept in the table itself.
struct ReadRows {
  Salvage salvage;
  bool whole = false;  // read to the end
  std::set<std::string, std::less<>> keys;
};

ReadRows ReadTable(sqlite3* database) {
  ReadRows read;
  SqliteStatement rows =
      PrepareSql(database, "SELECT key, value, digest FROM preferences NOT INDEXED");
  int step = SQLITE_OK;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = TextAt(rows.get(), 0);
    read.keys.insert(key);
    const bool holds = sqlite3_column_type(rows.get(), 2) == SQLITE_NULL ||
                       Matches(TextAt(rows.get(), 2), key, rows.get(), 1);
    if (holds) {
      read.salvage.values.emplace_back(std::move(key), ValueAt(rows.get(), 1));
    } else {
      read.salvage.lost.push_back(std::move(key));
    }
  }
  read.whole = step == SQLITE_DONE;
  return read;
}

// The schema as the game writes it, so that a file whose index cannot be trusted to keep its keys
// unique is still known to be the game's.
bool MadeByTheGame(sqlite3* database) {
  const SqliteStatement schema =
      PrepareSql(database, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
  int tables = 0;
  while (sqlite3_step(schema.get()) == SQLITE_ROW) {
    const std::string type = TextAt(schema.get(), 0);
    if (type == "index" && TextAt(schema.get(), 1) == "sqlite_autoindex_preferences_1") continue;
    if (type != "table" || TextAt(schema.get(), 2) != kCreateTable) return false;
    ++tables;
  }
  return tables == 1;
}

// A journal beside the file would be played back into it by whoever opens it to write, which
// would change the file before it is judged, and lose the journal. So that happens to a copy.
Inspection InspectWithSideFiles(const fs::path& file) {
  const fs::path scratch = WithSuffix(file, kCheckSuffix);
  RemoveWithSideFiles(scratch);
  std::error_code error;
  fs::copy_file(file, scratch, error);
  for (const char* side : kSideFiles) {
    if (!error && Exists(WithSuffix(file, side))) {
      fs::copy_file(WithSuffix(file, side), WithSuffix(scratch, side), error);
    }
  }
  if (error) {
    RemoveWithSideFiles(scratch);
    throw CannotWrite(file,
                      fmt::format("cannot look at {} without changing it: {}",
                                  file.filename().string(), error.message()),
                      {}, {.file = file.filename().string(), .why = RefusalOf(error)});
  }
  Inspection found = InspectDatabase(Open(scratch, SQLITE_OPEN_READWRITE).get());
  RemoveWithSideFiles(scratch);
  return found;
}

}  // namespace

Inspection InspectDatabase(sqlite3* handle) {
  if (sqlite3_errcode(handle) != SQLITE_OK) return {.problem = sqlite3_errmsg(handle)};

  const SqliteStatement check = PrepareSql(handle, "PRAGMA integrity_check(1)");
  if (sqlite3_step(check.get()) != SQLITE_ROW) return {.problem = sqlite3_errmsg(handle)};
  if (std::string verdict = TextAt(check.get(), 0); verdict != "ok") {
    return {.problem = verdict, .damaged = true};
  }

  if (!HasTable(handle)) return WithoutTable(handle);
  if (std::optional<std::string> shape = ShapeProblem(handle)) {
    return {.problem = std::move(shape), .foreign = true};
  }
  // From before there were digests.
  SqliteStatement rows =
      PrepareSql(handle, HasDigests(handle) ? "SELECT key, value, digest FROM preferences"
                                            : "SELECT key, value, NULL FROM preferences");
  Inspection found;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const std::string key = TextAt(rows.get(), 0);
    if (key != kLineageKey) ++found.rows;
    if (sqlite3_column_type(rows.get(), 2) == SQLITE_NULL) continue;
    if (!Matches(TextAt(rows.get(), 2), key, rows.get(), 1)) {
      return {.problem = fmt::format("the value of {} is damaged", key), .damaged = true};
    }
  }
  if (step != SQLITE_DONE) return {.problem = sqlite3_errmsg(handle)};
  return found;
}

std::optional<std::string> ShapeProblem(sqlite3* database) {
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(database, "main", &size, 0);
  if (!bytes) return std::string(sqlite3_errmsg(database));
  // A copy in memory keeps no journal on disk, whatever mode the file names.
  constexpr int kWriteVersion = 18;
  constexpr int kReadVersion = 19;
  if (size > kReadVersion) bytes[kWriteVersion] = bytes[kReadVersion] = 1;
  SqliteDatabase trial = Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
  if (sqlite3_deserialize(trial.get(), "main", bytes, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) !=
      SQLITE_OK) {
    return std::string(sqlite3_errmsg(trial.get()));
  }
  // Rolled back, although the copy is thrown away, so that the trial is the game's own.
  sqlite3_exec(trial.get(), "BEGIN", nullptr, nullptr, nullptr);
  std::optional<std::string> problem = TryWrites(trial.get());
  sqlite3_exec(trial.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return problem;
}

Inspection Inspect(const fs::path& path) {
  std::error_code error;
  const fs::file_status found = fs::status(path, error);
  if (!fs::exists(found)) {
    return {.problem = Exists(path) ? "it is a link to nothing" : "it is missing"};
  }
  if (!fs::is_regular_file(found)) return {.problem = "it is not a file"};
  if (HasSideFiles(path)) return InspectWithSideFiles(path);
  // Read-only, so that the look changes nothing.
  return InspectDatabase(Open(path, SQLITE_OPEN_READONLY).get());
}

std::optional<Salvage> Salvageable(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(path, error)) || HasSideFiles(path)) {
    return std::nullopt;
  }
  const SqliteDatabase database = Open(path, SQLITE_OPEN_READONLY);
  if (sqlite3_errcode(database.get()) != SQLITE_OK || !MadeByTheGame(database.get())) {
    return std::nullopt;
  }
  ReadRows read = ReadTable(database.get());
  const size_t read_rows = read.salvage.values.size() + read.salvage.lost.size();
  if (!read.whole || read.keys.size() != read_rows) return std::nullopt;
  if (std::ranges::any_of(read.salvage.lost, HoldsProgress)) return std::nullopt;
  return std::move(read.salvage);
}

bool HoldsProgress(std::string_view key) {
  return std::ranges::find(kRebuildable, key) == kRebuildable.end();
}

std::string Digest(std::string_view key, const Preferences::Value& value) {
  if (const auto* number = std::get_if<int>(&value)) {
    return StoredDigest(key, SQLITE_INTEGER, LittleEndian(static_cast<uint64_t>(int64_t{*number})));
  }
  if (const auto* number = std::get_if<float>(&value)) {
    // SQLite keeps a NaN as NULL.
    const double stored = *number;
    if (std::isnan(stored)) return StoredDigest(key, SQLITE_NULL, {});
    return StoredDigest(key, SQLITE_FLOAT, LittleEndian(std::bit_cast<uint64_t>(stored)));
  }
  return StoredDigest(key, SQLITE_TEXT, std::get<std::string>(value));
}

bool Matches(std::string_view digest, std::string_view key, sqlite3_stmt* row, int column) {
  return digest == StoredDigest(key, sqlite3_column_type(row, column), ColumnBytes(row, column)) ||
         digest == TextDigest(key, ValueAt(row, column));
}

}  // namespace Platform::PreferencesJudge
