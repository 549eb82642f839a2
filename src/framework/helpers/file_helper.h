#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Lumbrix {

// Files in the app's writable storage, by paths relative to it; write `folder / name` to join two.
// A path that leads out of the storage names no file. Writing makes missing folders and leaves a
// file wholly old or wholly new.
class FileHelper {
 public:
  using Path = std::filesystem::path;

  // False, with a warning, when the file could not be written.
  static bool SaveBytes(const Path& file_name, std::string_view bytes);
  // These throw instead.
  static void SaveText(const Path& file_name, std::string_view content);
  static void SaveLines(const Path& file_name, const std::vector<std::string>& lines);
  static void AppendAllText(const Path& file_name, std::string_view content);
  static void CreateFile(const Path& cache_file);  // an existing file is left alone
  static void CreateDirectory(const Path& local_path);
  static void DeleteFile(const Path& cache_file);

  static bool Exists(const Path& file_name);
  // Empty when the file is missing.
  static std::string ReadText(const Path& file_name);
  static std::vector<std::string> ReadAllLines(const Path& file_name);

  // The files directly in a folder, by name.
  static std::vector<std::string> GetFiles(const Path& path);
  // Those, then the files of each sub-folder, depth first.
  static std::vector<std::string> GetAllFiles(const Path& path);

  // "a/b/c.png" gives "a/b/c".
  static std::string GetFileNameWithoutExtension(Path path);
  // Whether one path is the other or a tail of it from a slash on, ignoring case.
  static bool IsSameFile(std::string_view path1, std::string_view path2);
  // False for a path that is absolute or holds "..".
  static bool StaysInside(std::string_view path);
};

}  // namespace Lumbrix
