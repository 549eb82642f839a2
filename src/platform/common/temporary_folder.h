#pragma once

#include <filesystem>

namespace Platform {

// A new, empty folder that is removed with all it holds when this object goes. Beside it lies a
// file that the process holds locked for as long as it lives, so that the folder of a process that
// was killed is known for what it is, and removed when the next one is made.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return folder; }

 private:
  std::filesystem::path folder;
  int owner = -1;
};

}  // namespace Platform
