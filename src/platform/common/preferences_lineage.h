#pragma once

#include <cstdint>
#include <filesystem>

struct sqlite3;

namespace Platform {

// Which line of states a file belongs to: a new file starts one, and snapshots carry it on, so that
// a file of another player put in its place is told from this one.
int32_t LineageOf(sqlite3* database);
int32_t LineageOf(const std::filesystem::path& file);
// Where files of the releases before kept it, in SQLite's own header, where no digest covers it and
// other tools write.
int32_t FormerLineageOf(sqlite3* database);
// Kept in a digested row of the table.
void SetLineage(sqlite3* database, int32_t lineage);
bool HasLineageRow(sqlite3* database);

}  // namespace Platform
