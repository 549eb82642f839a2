#include "platform/common/preferences_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include <fmt/format.h>

#include "platform/common/data_folder.h"
#include "platform/common/hash.h"
#include "platform/common/sqlite_statement.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

// So that a rename or a new file outlasts a power cut.
void SyncFile(const fs::path& path, int flags = O_RDONLY) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

void SyncFolderOf(const fs::path& file) {
  SyncFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
}

bool ExistsWithSideFiles(const fs::path& file) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(file, error))) return true;
  return std::ranges::any_of(PreferencesFile::kSideFiles, [&](const char* side) {
    return fs::exists(fs::symlink_status(WithSuffix(file, side), error));
  });
}

SqliteDatabase Open(const fs::path& file, int flags) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(fs::absolute(file).c_str(), &handle, flags, nullptr);
  return {handle, sqlite3_close};
}

// Writes a snapshot of `source` beside `target` and then renames it into place, so that `target`
// is always either the old file or the whole new one.
Status Snapshot(sqlite3* source, const fs::path& target) {
  const fs::path temporary = WithSuffix(target, ".new");
  std::error_code ignored;
  for (const char* side : PreferencesFile::kSideFiles) {
    fs::remove(WithSuffix(temporary, side), ignored);
  }
  fs::remove(temporary, ignored);  // left by a run that died while writing it

  SqliteDatabase copy = Open(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
  const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  const bool finished = sqlite3_backup_finish(backup) == SQLITE_OK;
  const std::string said = sqlite3_errmsg(copy.get());
  copy.reset();
  if (!copied || !finished) {
    fs::remove(temporary, ignored);
    return Status::Failure(
        fmt::format("cannot copy the preferences to {}: {}", target.string(), said));
  }
  SyncFile(temporary);
  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) {
    return Status::Failure(fmt::format("cannot write {}: {}", target.string(), renamed.message()));
  }
  SyncFolderOf(target);
  return Status::Ok();
}

// A database without the table is another program's, unless it is empty and so new.
std::optional<std::string> ForeignContent(sqlite3* database) {
  const SqliteStatement count = PrepareSql(database, "SELECT count(*) FROM sqlite_schema");
  if (sqlite3_step(count.get()) != SQLITE_ROW) return sqlite3_errmsg(database);
  if (sqlite3_column_int(count.get(), 0) > 0) return "it holds something else";
  return std::nullopt;
}

}  // namespace

PreferencesFile::PreferencesFile(fs::path path)
    : file(std::move(path)),
      copy_file(file.parent_path() / (file.stem().string() + "-copy" + file.extension().string())) {
}

std::optional<Recovery> PreferencesFile::Prepare() const {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(file, error))) {
    // A journal without its database would be taken for the new one's.
    if (ExistsWithSideFiles(file)) MoveAside(file);
    if (!fs::exists(copy_file)) return std::nullopt;
    return StartFromCopy({.problem = "it is missing"});
  }
  std::optional<std::string> problem = Problem(file);
  if (!problem) return std::nullopt;
  return StartFromCopy({.problem = std::move(*problem), .kept_as = MoveAside(file)});
}

std::optional<Recovery> PreferencesFile::StartFromCopy(Recovery recovery) const {
  if (!fs::exists(copy_file)) return recovery;
  if (Problem(copy_file)) {
    const fs::path kept = MoveAside(copy_file);
    if (recovery.kept_as.empty()) recovery.kept_as = kept;
    return recovery;
  }
  const SqliteDatabase copy = Open(copy_file, SQLITE_OPEN_READONLY);
  // Starting afresh instead would soon write over the copy.
  if (const Status restored = Snapshot(copy.get(), file); !restored) {
    throw DataFolderError(DataFolderError::Kind::kCannotWrite, file.parent_path(),
                          restored.error());
  }
  recovery.start = Recovery::Start::kFromCopy;
  return recovery;
}

Status PreferencesFile::KeepCopyOf(sqlite3* database) const {
  return Snapshot(database, copy_file);
}

std::optional<std::string> PreferencesFile::Problem(const fs::path& path) {
  const SqliteDatabase database = Open(path, SQLITE_OPEN_READWRITE);
  sqlite3* handle = database.get();
  if (sqlite3_errcode(handle) != SQLITE_OK) return sqlite3_errmsg(handle);
  if (sqlite3_db_readonly(handle, "main") == 1) return "it cannot be written";

  const SqliteStatement check = PrepareSql(handle, "PRAGMA integrity_check(1)");
  if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errmsg(handle);
  if (const std::string verdict = TextAt(check.get(), 0); verdict != "ok") return verdict;

  SqliteStatement rows = PrepareSql(handle, "SELECT key, value, digest FROM preferences");
  // From before there were digests.
  if (!rows) rows = PrepareSql(handle, "SELECT key, value, NULL FROM preferences");
  if (!rows) return ForeignContent(handle);
  int step = SQLITE_OK;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(rows.get(), 2) == SQLITE_NULL) continue;
    const std::string key = TextAt(rows.get(), 0);
    if (TextAt(rows.get(), 2) != Digest(key, ValueAt(rows.get(), 1))) {
      return fmt::format("the value of {} is damaged", key);
    }
  }
  if (step != SQLITE_DONE) return sqlite3_errmsg(handle);
  return std::nullopt;
}

std::string PreferencesFile::Digest(std::string_view key, const Preferences::Value& value) {
  const std::string text =
      std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
  return Hash128(fmt::format("{}\n{}\n{}", key, value.index(), text));
}

fs::path PreferencesFile::MoveAside(const fs::path& damaged) const {
  const auto place = [&](int number) {
    return damaged.parent_path() / fmt::format("{}-damaged-{}{}", damaged.stem().string(), number,
                                               damaged.extension().string());
  };
  int number = 1;
  while (ExistsWithSideFiles(place(number))) ++number;
  const fs::path aside = place(number);

  // The journal goes with the database, for the two belong together.
  std::error_code error;
  fs::rename(damaged, aside, error);
  if (error && fs::exists(fs::symlink_status(damaged))) {
    throw DataFolderError(
        DataFolderError::Kind::kCannotWrite, damaged.parent_path(),
        fmt::format("{} cannot be moved aside: {}", damaged.filename().string(), error.message()));
  }
  for (const char* side : kSideFiles) {
    fs::rename(WithSuffix(damaged, side), WithSuffix(aside, side), error);
  }
  SyncFolderOf(damaged);
  return aside;
}

}  // namespace Platform
