#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Pack {

// A fault in the content, worded as "file: what is wrong".
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, const std::string& fault)
      : runtime_error(file.string() + ": " + fault) {}
};

// A file with its bytes in memory.
struct SourceFile {
  static SourceFile Read(const std::filesystem::path& path);

  std::filesystem::path path;
  std::string bytes;
};

// Replaces a file of the packer's making, or throws.
void WriteOutput(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Pack
