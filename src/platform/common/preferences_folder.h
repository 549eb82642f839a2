#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/common/data_folder.h"
#include "platform/common/sqlite_statement.h"

// What the preferences file and the files kept beside it share: names, syncs and the moves that
// never lose a file.
namespace Platform::StoredFiles {

// Each of these beside a database belongs to it.
inline constexpr std::array<const char*, 3> kSideFiles{"-journal", "-wal", "-shm"};
// Beside the file: a copy of it to look at, and the file restored before it takes the file's place.
inline constexpr std::string_view kCheckSuffix = ".check";
inline constexpr std::string_view kRestoredSuffix = ".restored";

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
// Whether anything lies there, a link to nothing included.
bool Exists(const std::filesystem::path& path);
// So that a rename or a new file outlasts a power cut.
void SyncFile(const std::filesystem::path& path);
void SyncFolderOf(const std::filesystem::path& file);

bool HasSideFiles(const std::filesystem::path& file);
bool ExistsWithSideFiles(const std::filesystem::path& file);
// Only for files that the game itself writes and nobody reads.
void RemoveWithSideFiles(const std::filesystem::path& file);

SqliteDatabase Open(const std::filesystem::path& file, int flags);

DataFolderError CannotWrite(const std::filesystem::path& file, std::string reason,
                            std::filesystem::path kept_as = {}, RefusedFile refused = {});
// A file that this user may not read.
DataFolderError CannotRead(const std::filesystem::path& file);

}  // namespace Platform::StoredFiles
