// The sounds that a run has played, by their keys in sounds.csv.

#include <filesystem>
#include <set>

#include "framework/audio/my_audio_helper.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

// Keys for the files heard; a file that no key names, such as a chapter's music, by its name.
std::set<std::string> HeardKeys(Driver& driver) {
  std::map<std::string, std::string> keys_of_files;
  for (const auto& [key, file] : Lumbrix::MyAudioHelper::Sounds()) {
    keys_of_files.emplace(std::filesystem::path(file).stem(), key);
  }
  std::set<std::string> keys;
  for (const std::string& name : driver.host().audio().Heard()) {
    const auto key = keys_of_files.find(name);
    keys.insert(key != keys_of_files.end() ? key->second : name);
  }
  return keys;
}

void Sounds(Driver& driver, Arguments&) {
  for (const std::string& key : HeardKeys(driver)) fmt::print("sound: {}\n", key);
}
DRIVE_COMMAND(Sounds, "sounds",
              ": prints a line \"sound: KEY\" for each sound played since the driver started");

void ExpectSounds(Driver& driver, Arguments& arguments) {
  const std::set<std::string> heard = HeardKeys(driver);
  std::vector<std::string> unheard;
  while (!arguments.AtEnd()) {
    std::string key = arguments.Word();
    if (!heard.contains(key)) unheard.push_back(std::move(key));
  }
  if (!unheard.empty()) throw Failure(fmt::format("not played: {}", fmt::join(unheard, " ")));
}
DRIVE_COMMAND(ExpectSounds, "expect-sounds", "KEY...: fails unless each of these has been played");

}  // namespace
}  // namespace Drive
