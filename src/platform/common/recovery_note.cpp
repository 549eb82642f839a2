/*
 * Keeps a recovery on disk as a short text file beside the preferences. Write and Read share one
 * layout: a line with start and cause, a line with the kept file's path, and the problem as the
 * rest. Read gives nothing unless the file is small and regular, its words are known and
 * Believable accepts the path.
 */
#include "platform/common/recovery_note.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "platform/common/files.h"
#include "platform/common/preferences_folder.h"
#include "platform/printable.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Start = Recovery::Start;
using Cause = Recovery::Cause;

// More than any note that the game writes holds.
constexpr size_t kLongestNote = 16 * 1024;

// These words are the format on disk: a note written with a word that is later changed here can no
// longer be read.
constexpr std::array<std::pair<Start, std::string_view>, 3> kStarts{
    {{Start::kFromCopy, "from-copy"}, {Start::kAfresh, "afresh"}, {Start::kFromFile, "from-file"}}};
// Notes of earlier versions name only the start, and were all about damage.
constexpr std::array<std::pair<Cause, std::string_view>, 3> kCauses{
    {{Cause::kDamaged, "damaged"}, {Cause::kForeign, "foreign"}, {Cause::kSideFile, "side-file"}}};

// Gives an empty name for a value that the table lacks, which Named would not recognise again.
template <typename Enum, size_t size>
std::string_view NameOf(const std::array<std::pair<Enum, std::string_view>, size>& names,
                        Enum value) {
  for (const auto& [each, name] : names) {
    if (each == value) return name;
  }
  return {};
}

template <typename Enum, size_t size>
std::optional<Enum> Named(const std::array<std::pair<Enum, std::string_view>, size>& names,
                          std::string_view name) {
  for (const auto& [each, known] : names) {
    if (known == name) return each;
  }
  return std::nullopt;
}

// The note's bytes, unless it is anything but a small regular file; a link is not followed.
std::optional<std::string> ReadPlainFile(const fs::path& path) {
  // O_NOFOLLOW makes a link fail to open, and O_NONBLOCK keeps a named pipe from holding up the
  // game until a writer comes.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat found {};
  std::string bytes;
  // The check is made on the open descriptor, so it concerns the very file that is read, even if
  // the path is replaced meanwhile.
  if (fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode) &&
      static_cast<size_t>(found.st_size) <= kLongestNote) {
    bytes.resize(static_cast<size_t>(found.st_size));
    size_t read_so_far = 0;
    while (read_so_far < bytes.size()) {
      const ssize_t got = read(descriptor, bytes.data() + read_so_far, bytes.size() - read_so_far);
      if (got <= 0) break;
      read_so_far += static_cast<size_t>(got);
    }
    // The file may have shrunk since fstat, or a read may have failed; only the bytes that came
    // are kept.
    bytes.resize(read_so_far);
  }
  close(descriptor);
  // An empty file, one of the wrong kind and one that is too long all end here as no note.
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace

// For /data/game.db the note is /data/game-recovery.txt. Paths are made absolute so that a later
// change of working directory does not move them, and `folder` is declared first because `note` is
// built from it.
RecoveryNote::RecoveryNote(const fs::path& preferences)
    : folder(fs::absolute(preferences).parent_path()),
      preferences(fs::absolute(preferences)),
      note(folder / (preferences.stem().string() + "-recovery.txt")) {}

// The problem comes last because it alone may contain line breaks; Read takes everything after the
// second one.
void RecoveryNote::Write(const Recovery& recovery) const {
  const std::string text =
      fmt::format("{} {}\n{}\n{}", NameOf(kStarts, recovery.start), NameOf(kCauses, recovery.cause),
                  recovery.kept_as.string(), recovery.problem);
  if (const Status noted = ReplaceFile(note, text); !noted) {
    throw StoredFiles::CannotWrite(preferences, noted.error(), {},
                                   {.file = note.filename().string(), .why = noted.why()});
  }
  StoredFiles::SyncFolderOf(note);
}

std::optional<Recovery> RecoveryNote::Read() const {
  const std::optional<std::string> text = ReadPlainFile(note);
  if (!text) return std::nullopt;
  const size_t first = text->find('\n');
  // With no first line break there is no second either, and the note is refused as incomplete.
  const size_t second = first == std::string::npos ? first : text->find('\n', first + 1);
  if (second == std::string::npos) return std::nullopt;

  const std::string_view heading = std::string_view(*text).substr(0, first);
  // Without a space, npos makes the whole heading the start, and the cause falls back to damage.
  const size_t space = heading.find(' ');
  const std::optional<Start> start = Named(kStarts, heading.substr(0, space));
  const std::optional<Cause> cause =
      space == std::string_view::npos ? Cause::kDamaged : Named(kCauses, heading.substr(space + 1));
  // In "afresh damaged\n/a/b\nx" the breaks are at 14 and 19, so this takes 19 - 14 - 1 = 4
  // characters from 15: "/a/b".
  const fs::path kept_as = text->substr(first + 1, second - first - 1);
  if (!start || !cause || !Believable(kept_as)) return std::nullopt;
  // Only a start from the copy can follow a file that was missing.
  if (kept_as.empty() && *start != Start::kFromCopy) return std::nullopt;
  return Recovery{.start = *start,
                  .cause = *cause,
                  .problem = Printable(std::string_view(*text).substr(second + 1)),
                  .kept_as = kept_as};
}

void RecoveryNote::Remove() const {
  std::error_code ignored;
  // False when there was no note or it could not be removed; the folder then has no change to
  // sync.
  if (fs::remove(note, ignored)) StoredFiles::SyncFolderOf(note);
}

// Kept files lie beside the preferences, under names that begin with theirs.
bool RecoveryNote::Believable(const fs::path& kept_as) const {
  // No file was kept, which Read accepts only for a start from the copy.
  if (kept_as.empty()) return true;
  const std::string name = kept_as.filename().string();
  const std::string prefix = preferences.stem().string() + "-";
  // Comparing with the normal form turns away paths with "..", such as /data/x/../game-1.db. With
  // preferences at /data/game.db, /data/game-1.db passes if it exists.
  return kept_as.is_absolute() && kept_as.lexically_normal() == kept_as &&
         kept_as.parent_path() == folder && name.starts_with(prefix) &&
         name.find_first_of("\n\r") == std::string::npos && StoredFiles::Exists(kept_as);
}

}  // namespace Platform
