#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct PackSettings {
  std::filesystem::path content;
  std::filesystem::path output;
  std::filesystem::path render_cache;
  // What the game will report as the time of its build.
  std::string build_time;
};

struct PackResult {
  // The file names of the bundles that had to be written.
  std::vector<std::string> written;
  // One for each faulty source; nothing is written unless this is empty.
  std::vector<std::string> faults;
};

// Brings the output folder up to date with the content: one bundle for each of its folders, their
// manifest, and the built-in resources. Bundles whose sources are unchanged are left alone.
PackResult PackContent(const PackSettings& settings);

}  // namespace Pack
