#include "platform/common/preferences_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>

#include <fmt/format.h>

#include "platform/common/data_folder.h"
#include "platform/common/files.h"
#include "platform/common/hash.h"
#include "platform/common/sqlite_statement.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFromCopyLine = "from-copy";
constexpr std::string_view kAfreshLine = "afresh";
// Beside the file: a copy of it to look at, and the copy restored before it takes the file's place.
constexpr std::string_view kCheckSuffix = ".check";
constexpr std::string_view kRestoredSuffix = ".restored";

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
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

bool HasSideFiles(const fs::path& file) {
  return std::ranges::any_of(PreferencesFile::kSideFiles,
                             [&](const char* side) { return Exists(WithSuffix(file, side)); });
}

bool ExistsWithSideFiles(const fs::path& file) { return Exists(file) || HasSideFiles(file); }

void RemoveWithSideFiles(const fs::path& file) {
  std::error_code ignored;
  for (const char* side : PreferencesFile::kSideFiles) fs::remove(WithSuffix(file, side), ignored);
  fs::remove(file, ignored);
}

SqliteDatabase Open(const fs::path& file, int flags) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(fs::absolute(file).c_str(), &handle, flags, nullptr);
  return {handle, sqlite3_close};
}

DataFolderError CannotWrite(const fs::path& file, std::string reason, fs::path kept_as = {}) {
  return DataFolderError(DataFolderError::Kind::kCannotWrite, fs::absolute(file).parent_path(),
                         std::move(reason), std::move(kept_as));
}

// A file that is sound but that this user may not change is no reason to give up its progress.
std::optional<std::string> Refusal(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(fs::status(file, error))) return std::nullopt;
  if (access(file.c_str(), R_OK | W_OK) == 0) return std::nullopt;
  return fmt::format("{} cannot be written: {}", file.filename().string(), std::strerror(errno));
}

// Writes a snapshot of `source` to `target`, which is no file that anyone reads. A failure gives
// SQLite's words.
Status WriteSnapshot(sqlite3* source, const fs::path& target) {
  RemoveWithSideFiles(target);  // left by a run that died while writing it
  SqliteDatabase copy = Open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
  const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  const bool finished = sqlite3_backup_finish(backup) == SQLITE_OK;
  const std::string said = sqlite3_errmsg(copy.get());
  copy.reset();
  if (!copied || !finished) {
    RemoveWithSideFiles(target);
    return Status::Failure(said);
  }
  SyncFile(target);
  return Status::Ok();
}

// Writes a snapshot of `source` beside `target` and then renames it into place, so that `target`
// is always either the old file or the whole new one.
Status Snapshot(sqlite3* source, const fs::path& target) {
  const fs::path temporary = WithSuffix(target, ".new");
  if (const Status written = WriteSnapshot(source, temporary); !written) {
    return Status::Failure(fmt::format("cannot write {}: {}", target.string(), written.error()));
  }
  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) {
    RemoveWithSideFiles(temporary);
    return Status::Failure(fmt::format("cannot write {}: {}", target.string(), renamed.message()));
  }
  SyncFolderOf(target);
  return Status::Ok();
}

// Which line of states a file belongs to: a new file starts one, and snapshots carry it on. Files
// from before lineages have none, which matches any.
int32_t LineageOf(sqlite3* database) {
  const SqliteStatement version = PrepareSql(database, "PRAGMA user_version");
  return sqlite3_step(version.get()) == SQLITE_ROW ? sqlite3_column_int(version.get(), 0) : 0;
}

int32_t LineageOf(const fs::path& file) {
  return LineageOf(Open(file, SQLITE_OPEN_READONLY).get());
}

int64_t RowsIn(sqlite3* database) {
  const SqliteStatement count = PrepareSql(database, "SELECT count(*) FROM preferences");
  return sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int64(count.get(), 0) : 0;
}

// A database without the table is another program's, unless it is empty and so new.
std::optional<std::string> ForeignContent(sqlite3* database) {
  const SqliteStatement count = PrepareSql(database, "SELECT count(*) FROM sqlite_schema");
  if (sqlite3_step(count.get()) != SQLITE_ROW) return sqlite3_errmsg(database);
  if (sqlite3_column_int(count.get(), 0) > 0) return "it holds something else";
  return std::nullopt;
}

PreferencesFile::Inspection InspectDatabase(sqlite3* handle) {
  if (sqlite3_errcode(handle) != SQLITE_OK) return {.problem = sqlite3_errmsg(handle)};

  const SqliteStatement check = PrepareSql(handle, "PRAGMA integrity_check(1)");
  if (sqlite3_step(check.get()) != SQLITE_ROW) return {.problem = sqlite3_errmsg(handle)};
  if (std::string verdict = TextAt(check.get(), 0); verdict != "ok") return {.problem = verdict};

  SqliteStatement rows = PrepareSql(handle, "SELECT key, value, digest FROM preferences");
  // From before there were digests.
  if (!rows) rows = PrepareSql(handle, "SELECT key, value, NULL FROM preferences");
  if (!rows) return {.problem = ForeignContent(handle)};
  PreferencesFile::Inspection found;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    ++found.rows;
    if (sqlite3_column_type(rows.get(), 2) == SQLITE_NULL) continue;
    const std::string key = TextAt(rows.get(), 0);
    if (!PreferencesFile::Matches(TextAt(rows.get(), 2), key, rows.get(), 1)) {
      return {.problem = fmt::format("the value of {} is damaged", key)};
    }
  }
  if (step != SQLITE_DONE) return {.problem = sqlite3_errmsg(handle)};
  return found;
}

// A journal beside the file would be played back into it by whoever opens it to write, which
// would change the file before it is judged, and lose the journal. So that happens to a copy.
PreferencesFile::Inspection InspectWithSideFiles(const fs::path& file) {
  const fs::path scratch = WithSuffix(file, kCheckSuffix);
  RemoveWithSideFiles(scratch);
  std::error_code error;
  fs::copy_file(file, scratch, error);
  for (const char* side : PreferencesFile::kSideFiles) {
    if (!error && Exists(WithSuffix(file, side))) {
      fs::copy_file(WithSuffix(file, side), WithSuffix(scratch, side), error);
    }
  }
  if (error) {
    RemoveWithSideFiles(scratch);
    throw CannotWrite(file, fmt::format("cannot look at {} without changing it: {}",
                                        file.filename().string(), error.message()));
  }
  PreferencesFile::Inspection found = InspectDatabase(Open(scratch, SQLITE_OPEN_READWRITE).get());
  RemoveWithSideFiles(scratch);
  return found;
}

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

}  // namespace

PreferencesFile::PreferencesFile(fs::path path)
    : file(std::move(path)),
      copy_file(file.parent_path() / (file.stem().string() + "-copy" + file.extension().string())),
      notice_file(file.parent_path() / (file.stem().string() + "-recovery.txt")) {}

std::optional<Recovery> PreferencesFile::Prepare() const {
  // Left by a start that died while it looked at the file or restored the copy.
  RemoveWithSideFiles(WithSuffix(file, kCheckSuffix));
  RemoveWithSideFiles(WithSuffix(file, kRestoredSuffix));
  if (!Exists(file)) {
    // A journal without its database would be taken for the new one's.
    if (HasSideFiles(file)) MoveAside(file, PlaceAside(file), {});
    if (!Exists(copy_file)) return std::nullopt;
    return StartFromCopy({.problem = "it is missing"});
  }
  if (std::optional<std::string> refused = Refusal(file)) {
    throw CannotWrite(file, std::move(*refused));
  }
  Inspection found = Inspect(file);
  if (!found.problem) {
    // An empty file is what a crash or a full disk often leaves.
    if (found.rows > 0 || !CopyHoldsValues()) return std::nullopt;
    found.problem = "it holds nothing";
  }
  return StartFromCopy({.problem = std::move(*found.problem), .kept_as = PlaceAside(file)});
}

std::optional<Recovery> PreferencesFile::StartFromCopy(Recovery recovery) const {
  const bool file_there = !recovery.kept_as.empty();
  const bool copy_there = Exists(copy_file);
  const Inspection copied = copy_there ? Inspect(copy_file) : Inspection{};
  if (copy_there && !copied.problem && copied.rows > 0) {
    // Restored beside the file first, so that a folder that refuses it leaves all as it was.
    const fs::path restored = WithSuffix(file, kRestoredSuffix);
    const Status written = WriteSnapshot(Open(copy_file, SQLITE_OPEN_READONLY).get(), restored);
    if (!written) {
      throw CannotWrite(file, fmt::format("cannot put the copy in place of {}: {}",
                                          file.filename().string(), written.error()));
    }
    recovery.start = Recovery::Start::kFromCopy;
    try {
      NoteRecovery(recovery);
      if (file_there) MoveAside(file, recovery.kept_as, {});
    } catch (const DataFolderError&) {
      // Nothing was moved, so nothing is to be told.
      ForgetRecovery();
      RemoveWithSideFiles(restored);
      throw;
    }
    std::error_code error;
    fs::rename(restored, file, error);
    if (error) {
      throw CannotWrite(file, fmt::format("cannot write {}: {}", file.string(), error.message()),
                        recovery.kept_as);
    }
    SyncFolderOf(file);
    return recovery;
  }
  const bool copy_damaged = copy_there && copied.problem;
  // A missing file, with a copy that holds nothing either, is a newcomer's.
  if (!file_there && !copy_damaged) return std::nullopt;

  const fs::path copy_aside = copy_damaged ? PlaceAside(copy_file) : fs::path();
  if (!file_there) recovery.kept_as = copy_aside;
  recovery.start = Recovery::Start::kAfresh;
  NoteRecovery(recovery);
  try {
    if (file_there) MoveAside(file, recovery.kept_as, {});
  } catch (const DataFolderError&) {
    ForgetRecovery();
    throw;
  }
  if (!copy_damaged) return recovery;
  try {
    MoveAside(copy_file, copy_aside, file_there ? recovery.kept_as : fs::path());
  } catch (const DataFolderError&) {
    if (!file_there) ForgetRecovery();
    throw;
  }
  return recovery;
}

bool PreferencesFile::CopyHoldsValues() const {
  if (!Exists(copy_file)) return false;
  const Inspection copied = Inspect(copy_file);
  return !copied.problem && copied.rows > 0;
}

Status PreferencesFile::KeepCopyOf(sqlite3* database) const {
  // The copy never goes back to less than it holds; the player starts again by deleting both.
  if (CopyHoldsValues()) {
    if (RowsIn(database) == 0) return Status::Ok();
    // A file put in place by hand, of another line, does not replace the copy of this one.
    const int32_t copied = LineageOf(copy_file);
    if (copied != 0 && copied != LineageOf(database)) {
      std::error_code error;
      fs::rename(copy_file, PlaceAside(copy_file, "earlier"), error);
      if (error)
        return Status::Failure(
            fmt::format("cannot keep {}: {}", copy_file.string(), error.message()));
    }
  }
  return Snapshot(database, copy_file);
}

void PreferencesFile::StartLineage(sqlite3* database) {
  if (LineageOf(database) != 0) return;
  std::random_device entropy;
  // Positive, so that no new lineage is the none of older files.
  const int32_t lineage = std::uniform_int_distribution<int32_t>(1)(entropy);
  const std::string set = fmt::format("PRAGMA user_version = {}", lineage);
  // Without it the copy is merely less guarded; no reason not to play.
  sqlite3_exec(database, set.c_str(), nullptr, nullptr, nullptr);
}

void PreferencesFile::NoteRecovery(const Recovery& recovery) const {
  const std::string_view start =
      recovery.start == Recovery::Start::kFromCopy ? kFromCopyLine : kAfreshLine;
  const std::string note =
      fmt::format("{}\n{}\n{}", start, recovery.kept_as.string(), recovery.problem);
  if (const Status noted = ReplaceFile(notice_file, note); !noted) {
    throw CannotWrite(file, noted.error());
  }
  SyncFolderOf(notice_file);
}

std::optional<Recovery> PreferencesFile::PendingRecovery() const {
  const std::optional<std::string> note = ReadFile(notice_file);
  if (!note) return std::nullopt;
  const size_t first = note->find('\n');
  const size_t second = note->find('\n', first == std::string::npos ? first : first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::string_view start = std::string_view(*note).substr(0, first);
  return Recovery{
      .start = start == kFromCopyLine ? Recovery::Start::kFromCopy : Recovery::Start::kAfresh,
      .problem = note->substr(second + 1),
      .kept_as = note->substr(first + 1, second - first - 1)};
}

void PreferencesFile::ForgetRecovery() const {
  std::error_code ignored;
  if (fs::remove(notice_file, ignored)) SyncFolderOf(notice_file);
}

PreferencesFile::Inspection PreferencesFile::Inspect(const fs::path& path) {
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

std::string PreferencesFile::Digest(std::string_view key, const Preferences::Value& value) {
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

bool PreferencesFile::Matches(std::string_view digest, std::string_view key, sqlite3_stmt* row,
                              int column) {
  return digest == StoredDigest(key, sqlite3_column_type(row, column), ColumnBytes(row, column)) ||
         digest == TextDigest(key, ValueAt(row, column));
}

fs::path PreferencesFile::PlaceAside(const fs::path& damaged, std::string_view why) const {
  const auto place = [&](int number) {
    return damaged.parent_path() / fmt::format("{}-{}-{}{}", damaged.stem().string(), why, number,
                                               damaged.extension().string());
  };
  int number = 1;
  while (ExistsWithSideFiles(place(number))) ++number;
  return place(number);
}

void PreferencesFile::MoveAside(const fs::path& damaged, const fs::path& aside,
                                const fs::path& kept_so_far) const {
  // The journal goes with the database, for the two belong together.
  std::error_code error;
  fs::rename(damaged, aside, error);
  if (error && Exists(damaged)) {
    throw CannotWrite(
        damaged,
        fmt::format("{} cannot be moved aside: {}", damaged.filename().string(), error.message()),
        kept_so_far);
  }
  for (const char* side : kSideFiles) {
    fs::rename(WithSuffix(damaged, side), WithSuffix(aside, side), error);
  }
  SyncFolderOf(damaged);
}

}  // namespace Platform
