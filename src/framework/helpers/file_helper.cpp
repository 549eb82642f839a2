/*
 * Reads, writes and lists files under the storage's writable root. Reading, writing and deleting
 * go through the host's storage object, while listing and creating folders use std::filesystem
 * directly and so check StaysInside themselves. SaveText, SaveLines, AppendAllText and CreateFile
 * share one throwing write; SaveBytes logs the error and returns false instead.
 */
#include "framework/helpers/file_helper.h"

#include <algorithm>
#include <stdexcept>

#include "framework/extensions/string_extension.h"
#include "framework/lumbrix.h"
#include "platform/storage.h"

namespace Lumbrix {
namespace {

namespace fs = std::filesystem;

Platform::Storage& Files() { return GetHost().storage(); }

void Require(const Platform::Status& status) {
  if (!status) throw std::runtime_error(status.error());
}

// The folder's files or its sub-folders, as paths relative to the storage.
std::vector<std::string> List(const fs::path& folder, fs::file_type type) {
  std::vector<std::string> found;
  if (!FileHelper::StaysInside(folder.string())) return found;
  std::error_code missing;
  // A folder that can't be opened sets `missing` and gives an empty range, so the caller gets an
  // empty list and no exception.
  for (const auto& entry : fs::directory_iterator(Files().WritableRoot() / folder, missing)) {
    if (entry.status().type() == type) found.push_back(folder / entry.path().filename());
  }
  // Directory iteration has no fixed order; sorting makes the list repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

// Lower case, forward slashes, and one slash for each pair.
std::string Normalise(std::string_view path) {
  std::string normal = StringExtension::ToLower(path);
  std::replace(normal.begin(), normal.end(), '\\', '/');
  for (auto at = normal.find("//"); at != normal.npos; at = normal.find("//", at + 1)) {
    normal.erase(at, 1);
  }
  return normal;
}

}  // namespace

bool FileHelper::SaveBytes(const Path& file_name, std::string_view bytes) {
  const Platform::Status status = Files().Write(file_name.string(), bytes);
  if (!status) LogWarning(status.error());
  return static_cast<bool>(status);
}

void FileHelper::SaveText(const Path& file_name, std::string_view content) {
  Require(Files().Write(file_name.string(), content));
}

void FileHelper::SaveLines(const Path& file_name, const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets its '\n' too, so text appended later starts on a line of its own.
  for (const std::string& line : lines) text += line + '\n';
  SaveText(file_name, text);
}

void FileHelper::AppendAllText(const Path& file_name, std::string_view content) {
  // Rewrites the whole file, so the cost grows with its size; a missing file counts as empty.
  SaveText(file_name, ReadText(file_name).append(content));
}

void FileHelper::CreateFile(const Path& cache_file) {
  if (!Exists(cache_file)) SaveText(cache_file, "");
}

void FileHelper::CreateDirectory(const Path& local_path) {
  if (!StaysInside(local_path.string())) {
    throw std::runtime_error(local_path.string() + " leads out of the storage");
  }
  fs::create_directories(Files().WritableRoot() / local_path);
}

void FileHelper::DeleteFile(const Path& cache_file) {
  if (Exists(cache_file)) Require(Files().Delete(cache_file.string()));
}

bool FileHelper::Exists(const Path& file_name) { return Files().Exists(file_name.string()); }

std::string FileHelper::ReadText(const Path& file_name) {
  return Files().Read(file_name.string()).value_or("");
}

std::vector<std::string> FileHelper::ReadAllLines(const Path& file_name) {
  std::vector<std::string> lines = StringExtension::Split(ReadText(file_name), '\n');
  // Text that ends in '\n' leaves an empty last piece: "a\r\nb\n" splits into "a\r", "b" and "",
  // and comes out as "a" and "b". Calling back() relies on Split giving at least one piece, even
  // for empty text.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::vector<std::string> FileHelper::GetFiles(const Path& path) {
  return List(path, fs::file_type::regular);
}

std::vector<std::string> FileHelper::GetAllFiles(const Path& path) {
  std::vector<std::string> files = GetFiles(path);
  for (const std::string& folder : List(path, fs::file_type::directory)) {
    for (std::string& file : GetAllFiles(folder)) files.push_back(std::move(file));
  }
  return files;
}

// Taken by value because replace_extension changes the path in place. Only the last extension
// goes: "a.tar.gz" gives "a.tar".
std::string FileHelper::GetFileNameWithoutExtension(Path path) { return path.replace_extension(); }

bool FileHelper::IsSameFile(std::string_view path1, std::string_view path2) {
  const std::string one = Normalise(path1);
  const std::string other = Normalise(path2);
  // The added slash keeps matches to whole names: "ui/Icon.png" matches "icon.png", but
  // "myicon.png" does not.
  return one == other || one.ends_with('/' + other) || other.ends_with('/' + one);
}

bool FileHelper::StaysInside(std::string_view path) {
  // Normalising first makes a leading backslash count as absolute too. The ".." test is a plain
  // text search, so a name such as "a..b" is refused as well.
  return !Normalise(path).starts_with('/') && path.find("..") == path.npos;
}

}  // namespace Lumbrix
