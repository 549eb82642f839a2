/*
 * Supplies the path, sync, removal and error helpers that the judging, lineage and recovery code
 * build on. Nothing here keeps state, and failed syncs and removals pass silently; a failed open
 * shows only in the returned handle.
 */
#include "platform/common/preferences_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace Platform::StoredFiles {
namespace {

namespace fs = std::filesystem;

void Sync(const fs::path& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  // Appended after the extension, not in place of it: "a.db" with "-wal" gives "a.db-wal", where
  // SQLite looks.
  return fs::path(file.string() + std::string(suffix));
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

void SyncFile(const fs::path& path) { Sync(path, O_RDONLY); }

void SyncFolderOf(const fs::path& file) {
  // Made absolute first, since a bare "a.db" has an empty parent path, which cannot be opened.
  Sync(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
}

bool HasSideFiles(const fs::path& file) {
  return std::ranges::any_of(kSideFiles,
                             [&](const char* side) { return Exists(WithSuffix(file, side)); });
}

bool ExistsWithSideFiles(const fs::path& file) { return Exists(file) || HasSideFiles(file); }

void RemoveWithSideFiles(const fs::path& file) {
  std::error_code ignored;
  // Side files go first, so that an interruption cannot leave a journal without its database.
  for (const char* side : kSideFiles) fs::remove(WithSuffix(file, side), ignored);
  fs::remove(file, ignored);
}

SqliteDatabase Open(const fs::path& file, int flags) {
  sqlite3* handle = nullptr;
  // The result is dropped because the handle keeps the error, which InspectDatabase reads through
  // sqlite3_errcode.
  sqlite3_open_v2(fs::absolute(file).c_str(), &handle, flags, nullptr);
  return {handle, sqlite3_close};
}

DataFolderError CannotWrite(const fs::path& file, std::string reason, fs::path kept_as,
                            RefusedFile refused) {
  return DataFolderError(DataFolderError::Kind::kCannotWrite, fs::absolute(file).parent_path(),
                         std::move(reason), std::move(kept_as), std::move(refused));
}

DataFolderError CannotRead(const fs::path& file) {
  return DataFolderError(DataFolderError::Kind::kCannotRead, fs::absolute(file).parent_path(),
                         file.filename().string());
}

}  // namespace Platform::StoredFiles
