/*
 * Supplies the inputs that targets start from: files taken out of the shipped bundles, two saves,
 * and inputs kept from earlier failures. NamedFile::Parse undoes Serialize by cutting at the first
 * line break only. Saves and kept inputs are read from the tests folder on each call, whereas the
 * bundles stay open for the whole run.
 */
#include "fuzz/inputs.h"

#include <set>

#include "flow/shipped_bundles.h"
#include "framework/json/json_value.h"
#include "platform/common/files.h"

namespace Fuzz {

namespace fs = std::filesystem;

NamedFile NamedFile::Parse(std::string_view input) {
  const size_t end = input.find('\n');
  // Without a line break the whole input is the name and the bytes stay empty.
  if (end == input.npos) return {std::string(input)};
  return {std::string(input.substr(0, end)), std::string(input.substr(end + 1))};
}

const std::vector<std::shared_ptr<const Engine::Bundle>>& ShippedBundles() {
  static const auto kBundles = Quindle::OpenShippedBundles(Platform::ShippedFolder());
  return kBundles;
}

std::vector<NamedFile> ShippedFiles(std::string_view ending) {
  std::vector<NamedFile> files;
  for (const auto& bundle : ShippedBundles()) {
    const std::vector<std::string>& paths = bundle->Paths();
    for (size_t i = 0; i < paths.size(); ++i) {
      if (paths[i].ends_with(ending)) files.push_back({paths[i], bundle->Read(i)});
    }
  }
  return files;
}

fs::path TestsFolder() { return QUINDLE_TESTS; }

std::string FullSave() { return Platform::ReadFile(TestsFolder() / "fuzz/full_save.json").value(); }

std::string QuietSave() {
  Lumbrix::JsonValue save = Lumbrix::JsonValue::Parse(FullSave()).value();
  for (const char* key : {"paid_spins", "play_wheels"}) save.Remove(key);
  save.Member("daily_bonus").Set("daily", "2999-01-01");
  return save.Serialize();
}

std::vector<NamedFile> OnceFailed(const std::string& target) {
  std::error_code no_folder;
  // With the error code, a folder that does not exist gives an empty range instead of an
  // exception.
  const fs::directory_iterator folder(TestsFolder() / "fuzz/failed" / target, no_folder);
  std::vector<NamedFile> inputs;
  // The set sorts the paths, since a directory is listed in no fixed order.
  for (const fs::path& file : std::set<fs::path>(folder, {})) {
    inputs.push_back({file.filename(), Platform::ReadFile(file).value()});
  }
  return inputs;
}

}  // namespace Fuzz
