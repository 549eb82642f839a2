// Where inputs come from, and how several things are put into one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "fuzz/target.h"

namespace Fuzz {

// A file as an input: its name on the first line, then its bytes.
struct NamedFile {
  static NamedFile Parse(std::string_view input);
  std::string Serialize() const { return name + '\n' + bytes; }

  std::string name;
  std::string bytes;
};

// Opened once, because opening checks every entry.
const std::vector<std::shared_ptr<const Engine::Bundle>>& ShippedBundles();
// The shipped assets whose paths end like this.
std::vector<NamedFile> ShippedFiles(std::string_view ending);

std::filesystem::path TestsFolder();
// A save in the middle of the campaign, with every key that the game uses.
std::string FullSave();
// The same without the keys that make the hub open popups by itself.
std::string QuietSave();
// The inputs that once broke something through this target.
std::vector<NamedFile> OnceFailed(const std::string& target);

}  // namespace Fuzz
