#include "platform/common/preferences_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/common/preferences_lineage.h"
#include "platform/common/preferences_snapshot.h"
#include "platform/common/refusal.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace StoredFiles;
using Start = Recovery::Start;
using Cause = Recovery::Cause;

// The name of the file that was refused, and why.
RefusedFile Refused(const fs::path& file, Refusal why) {
  return {.file = file.filename().string(), .why = why};
}

// A file that is sound but that this user may not change is no reason to give up its progress.
std::optional<DataFolderError> Unchangeable(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(fs::status(file, error))) return std::nullopt;
  if (access(file.c_str(), R_OK | W_OK) == 0) return std::nullopt;
  const int refused = errno;
  return CannotWrite(
      file,
      fmt::format("{} cannot be written: {}", file.filename().string(), std::strerror(refused)), {},
      Refused(file, RefusalOf(refused)));
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& path)
    : file(fs::absolute(path)),
      copy_file(file.parent_path() / (file.stem().string() + "-copy" + file.extension().string())),
      note(file) {}

std::optional<Recovery> PreferencesFile::Prepare() const {
  // Left by a start that died while it looked at the file or restored the copy.
  RemoveWithSideFiles(WithSuffix(file, kCheckSuffix));
  RemoveWithSideFiles(WithSuffix(file, kRestoredSuffix));
  std::optional<Recovery> set_aside = SetAsideSideFilesThatAreNoFiles();
  if (!Exists(file)) {
    // A journal without its database would be taken for the new one's.
    if (HasSideFiles(file)) MoveAside(file, PlaceAside(file), {});
    if (!Exists(copy_file)) return set_aside;
    return StartFromCopy({.problem = "it is missing"});
  }
  if (std::optional<DataFolderError> refused = Unchangeable(file)) throw std::move(*refused);
  Inspection found = Inspect(file);
  if (!found.problem) {
    if (found.rows > 0) return set_aside;
    // An empty file is what a crash or a full disk often leaves.
    RefuseUnreadableCopy();
    if (!CopyHoldsValues()) return set_aside;
    found.problem = "it holds nothing";
  }
  Recovery recovery{.cause = found.foreign ? Cause::kForeign : Cause::kDamaged,
                    .problem = std::move(*found.problem),
                    .kept_as = PlaceAside(file, found.foreign ? "other" : "damaged")};
  if (found.damaged) {
    if (std::optional<PreferencesJudge::Salvage> salvage = WhatCanBeSaved()) {
      return StartFromSalvage(std::move(recovery), *salvage);
    }
  }
  return StartFromCopy(std::move(recovery));
}

// Whoever opened the file would try them as its journal, and fail, for good.
std::optional<Recovery> PreferencesFile::SetAsideSideFilesThatAreNoFiles() const {
  std::optional<Recovery> set_aside;
  for (const char* side : kSideFiles) {
    const fs::path found = WithSuffix(file, side);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(found, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) continue;
    const fs::path aside = WithSuffix(PlaceAside(file), side);
    Recovery recovery{.start = Start::kFromFile,
                      .cause = Cause::kSideFile,
                      .problem = fmt::format("{} is not a file", found.filename().string()),
                      .kept_as = aside};
    note.Write(Told(recovery, true));
    fs::rename(found, aside, error);
    if (error) {
      throw CannotWrite(
          file,
          fmt::format("{} cannot be moved aside: {}", found.filename().string(), error.message()),
          {}, Refused(found, RefusalOf(error)));
    }
    SyncFolderOf(file);
    set_aside = std::move(recovery);
  }
  return set_aside;
}

std::optional<Recovery> PreferencesFile::StartFromCopy(Recovery recovery) const {
  RefuseUnreadableCopy();
  const bool copy_there = Exists(copy_file);
  const Inspection copied = copy_there ? Inspect(copy_file) : Inspection{};
  if (!copy_there || copied.problem || copied.rows == 0) {
    return StartAfresh(std::move(recovery), copied);
  }
  // Restored beside the file first, so that a folder that refuses it leaves all as it was.
  const fs::path restored = WithSuffix(file, kRestoredSuffix);
  const Status written = WriteSnapshot(Open(copy_file, SQLITE_OPEN_READONLY).get(), restored);
  if (!written) {
    throw CannotWrite(file,
                      fmt::format("cannot put the copy in place of {}: {}",
                                  file.filename().string(), written.error()),
                      {}, Refused(file, written.why()));
  }
  recovery.start = Start::kFromCopy;
  return PutInPlace(restored, std::move(recovery));
}

// What can still be read of the file, with what is lost taken from the copy. Nothing unless all
// the progress that the copy holds can be read whole.
std::optional<PreferencesJudge::Salvage> PreferencesFile::WhatCanBeSaved() const {
  RefuseUnreadableCopy();
  std::optional<PreferencesJudge::Salvage> salvage = PreferencesJudge::Salvageable(file);
  if (!salvage || salvage->values.empty()) return std::nullopt;
  const std::optional<PreferencesJudge::Salvage> copied =
      CopyHoldsValues() ? PreferencesJudge::Salvageable(copy_file) : std::nullopt;
  if (!copied) return salvage;
  const auto in = [](const auto& values, const std::string& key) {
    return std::ranges::any_of(values, [&](const auto& value) { return value.first == key; });
  };
  for (const auto& [key, value] : copied->values) {
    if (in(salvage->values, key)) continue;
    // A row gone from the table, not merely damaged, may have held progress.
    if (PreferencesJudge::HoldsProgress(key)) return std::nullopt;
    if (std::ranges::find(salvage->lost, key) != salvage->lost.end()) {
      salvage->values.emplace_back(key, value);
    }
  }
  return salvage;
}

std::optional<Recovery> PreferencesFile::StartFromSalvage(
    Recovery recovery, const PreferencesJudge::Salvage& values) const {
  const fs::path restored = WithSuffix(file, kRestoredSuffix);
  const Status written =
      WriteValues(values, FormerLineageOf(Open(file, SQLITE_OPEN_READONLY).get()), restored);
  if (!written) {
    throw CannotWrite(file,
                      fmt::format("cannot put what could be read of {} in its place: {}",
                                  file.filename().string(), written.error()),
                      {}, Refused(file, written.why()));
  }
  recovery.start = Start::kFromFile;
  return PutInPlace(restored, std::move(recovery));
}

Recovery PreferencesFile::PutInPlace(const fs::path& restored, Recovery recovery) const {
  const fs::path aside = recovery.kept_as;
  recovery = Told(std::move(recovery), !aside.empty());
  try {
    note.Write(recovery);
    if (!aside.empty()) MoveAside(file, aside, {});
  } catch (const DataFolderError&) {
    // Nothing was moved, so nothing is to be told.
    note.Remove();
    RemoveWithSideFiles(restored);
    throw;
  }
  std::error_code error;
  fs::rename(restored, file, error);
  if (error) {
    throw CannotWrite(file, fmt::format("cannot write {}: {}", file.string(), error.message()),
                      recovery.kept_as, Refused(file, RefusalOf(error)));
  }
  SyncFolderOf(file);
  return recovery;
}

std::optional<Recovery> PreferencesFile::StartAfresh(Recovery recovery,
                                                     const Inspection& copied) const {
  const bool file_there = !recovery.kept_as.empty();
  const bool copy_damaged = copied.problem.has_value();
  // A missing file, with a copy that holds nothing either, is a newcomer's.
  if (!file_there && !copy_damaged) return std::nullopt;

  const fs::path copy_aside =
      copy_damaged ? PlaceAside(copy_file, copied.foreign ? "other" : "damaged") : fs::path();
  const fs::path file_aside = recovery.kept_as;
  if (!file_there) recovery.kept_as = copy_aside;
  recovery.start = Start::kAfresh;
  recovery = Told(std::move(recovery), file_there);
  note.Write(recovery);
  try {
    if (file_there) MoveAside(file, file_aside, {});
  } catch (const DataFolderError&) {
    note.Remove();
    throw;
  }
  if (!copy_damaged) return recovery;
  try {
    MoveAside(copy_file, copy_aside, file_there ? file_aside : fs::path());
  } catch (const DataFolderError&) {
    if (!file_there) note.Remove();
    throw;
  }
  return recovery;
}

// A start that finds the file gone may follow one that moved it aside and was killed before the
// player saw the box: she is told of that one.
Recovery PreferencesFile::Told(Recovery recovery, bool file_was_there) const {
  const std::optional<Recovery> untold = note.Read();
  // A side file set aside is smaller news than whatever follows it.
  if (file_was_there || !untold || untold->cause == Cause::kSideFile || untold->kept_as.empty()) {
    return recovery;
  }
  recovery.cause = untold->cause;
  recovery.problem = untold->problem;
  recovery.kept_as = untold->kept_as;
  return recovery;
}

// A copy that is sound but that this user may not read is the folder's problem too: it must not be
// taken for a damaged one and moved aside.
void PreferencesFile::RefuseUnreadableCopy() const {
  std::error_code error;
  if (!fs::is_regular_file(fs::status(copy_file, error))) return;
  if (access(copy_file.c_str(), R_OK) == 0) return;
  throw CannotRead(copy_file);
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
  const auto refuse = [&](const fs::path& what, const std::error_code& error, fs::path kept) {
    return CannotWrite(
        damaged,
        fmt::format("{} cannot be moved aside: {}", what.filename().string(), error.message()),
        std::move(kept), Refused(what, RefusalOf(error)));
  };
  std::error_code error;
  fs::rename(damaged, aside, error);
  if (error && Exists(damaged)) throw refuse(damaged, error, kept_so_far);
  // The journal goes with the database, for the two belong together; one left behind would be
  // played into whatever takes the database's place.
  for (const char* side : kSideFiles) {
    const fs::path found = WithSuffix(damaged, side);
    if (!Exists(found)) continue;
    fs::rename(found, WithSuffix(aside, side), error);
    if (error && Exists(found)) throw refuse(found, error, Exists(aside) ? aside : kept_so_far);
  }
  SyncFolderOf(damaged);
}

}  // namespace Platform
