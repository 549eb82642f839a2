#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

// How a preferences file is judged before any of its values is trusted: SQLite's own check, the
// shape of its table, and the digest beside each value.
namespace Platform::PreferencesJudge {

// The table as the game makes it. Files from before digests lack the last column, which the game
// adds when it opens them.
inline constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, digest TEXT)";
inline constexpr const char* kStoreSql =
    "INSERT OR REPLACE INTO preferences (key, value, digest) VALUES (?, ?, ?)";
inline constexpr const char* kDeleteSql = "DELETE FROM preferences WHERE key = ?";
inline constexpr const char* kAddDigestsSql = "ALTER TABLE preferences ADD COLUMN digest TEXT";

// The row that names the file's lineage (see PreferencesFile::StartLineage): digested like any
// other, but no preference, and no value of the player's.
inline constexpr std::string_view kLineageKey = ".lineage";

// What a look at a file found, without writing to it.
struct Inspection {
  std::optional<std::string> problem;  // why it cannot be used; nothing when it can
  // Its table is of a shape that the game does not write: another program's, or a newer
  // version's. It is not damaged, and must not be written into.
  bool foreign = false;
  // SQLite found damage in it, or a value does not match its digest: what is whole may be saved.
  bool damaged = false;
  int64_t rows = 0;  // values it holds, its lineage aside
};

Inspection Inspect(const std::filesystem::path& path);
// Of an open database, which may be changed, for it is a copy or read-only.
Inspection InspectDatabase(sqlite3* database);

// Why the game could not store its values in `database` and read them back as they were, tried
// on a copy in memory; nothing when it can.
std::optional<std::string> ShapeProblem(sqlite3* database);

// The values that could be read whole from a damaged file, with their digests holding, read from
// its table alone, so that a damaged index loses nothing.
struct Salvage {
  std::vector<std::pair<std::string, Preferences::Value>> values;
  std::vector<std::string> lost;  // keys whose values are damaged
};
// Nothing when the file cannot be salvaged without losing progress: its table cannot be read to
// the end, it is not the game's, or a value that holds progress is damaged.
std::optional<Salvage> Salvageable(const std::filesystem::path& path);
// Values that the game fetches or works out again, whose loss loses no progress.
bool HoldsProgress(std::string_view key);

// Stored beside each value, since SQLite itself does not see damage inside one. It covers the
// value as SQLite keeps it.
std::string Digest(std::string_view key, const Preferences::Value& value);
// Whether `digest` belongs to the value in `column` of `row`, in this form or the one before.
bool Matches(std::string_view digest, std::string_view key, sqlite3_stmt* row, int column);

}  // namespace Platform::PreferencesJudge
