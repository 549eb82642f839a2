#pragma once

#include <filesystem>

#include "platform/common/preferences_judge.h"
#include "platform/status.h"

struct sqlite3;

namespace Platform {

// Writes a snapshot of `source` to `target`, which is no file that anyone reads. A failure gives
// SQLite's words.
Status WriteSnapshot(sqlite3* source, const std::filesystem::path& target);
// Writes a new file of the game's table to `target` holding `values`, with `former_lineage` where
// files of earlier releases kept it.
Status WriteValues(const PreferencesJudge::Salvage& values, int32_t former_lineage,
                   const std::filesystem::path& target);

}  // namespace Platform
