/*
 * Reads the options from the command line and from the script's opening comments, builds one
 * Driver, runs a script on it and turns the outcome into an exit status. Main calls ReadOptions
 * and then Run, and the helpers report trouble by throwing, which Main prints to stderr. Run
 * gathers its input files first, then builds the Driver, applies the settings, launches the game
 * and feeds it the script from a file or from stdin. If the data folder is refused, the same steps
 * go on over a scratch folder, with the launch that shows the reason.
 */
#include "tools/drive/drive_main.h"

#include <fstream>
#include <iostream>

#include "flow/app/unusable_data_folder.h"
#include "flow/shipped_bundles.h"
#include "platform/common/command_line.h"
#include "platform/common/data_folder.h"
#include "platform/common/temporary_folder.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using Platform::CommandLineOptions;

constexpr std::string_view kOptionsComment = "# options:";

std::ifstream Open(const std::string& path) {
  std::ifstream file(path);
  // On some systems a directory opens as a stream without an error and fails at the first read, so
  // it is asked about separately.
  if (!file || std::filesystem::is_directory(path)) throw Failure("cannot read " + path);
  return file;
}

// Those of the script's opening comments count as if they came first on the command line.
CommandLineOptions ReadOptions(int argc, char** argv) {
  // The pointers refer to the strings in `words`, so that list must not change while the parser
  // runs.
  const auto parse = [](const std::vector<std::string>& words) {
    std::vector<const char*> pointers;
    for (const std::string& word : words) pointers.push_back(word.c_str());
    return ParseCommandLine(Platform::Program::kDriver, std::ssize(pointers), pointers.data());
  };
  std::vector<std::string> words(argv, argv + argc);
  // This first parse finds the script and any early exit status; its other results are dropped
  // once the script's words have been added.
  const CommandLineOptions given = parse(words);
  // A pipe cannot be read twice.
  if (given.exit_status || !std::filesystem::is_regular_file(given.script)) return given;

  std::ifstream script = Open(given.script);
  // Starts after the program name and moves past each inserted word, which keeps their order. From
  // "quindle-drive s.txt" and a comment "# options: --now T" comes "quindle-drive --now T s.txt".
  auto place = words.begin() + 1;
  // Stops at the first line that does not begin with '#', so an empty line ends the opening
  // comments too.
  for (std::string line; std::getline(script, line) && line.starts_with('#');) {
    if (!line.starts_with(kOptionsComment)) continue;
    for (Arguments more(std::string_view(line).substr(kOptionsComment.size())); !more.AtEnd();) {
      place = words.insert(place, more.Word()) + 1;
    }
  }
  return parse(words);
}

std::vector<std::string> ReadPatterns(const std::string& path) {
  std::vector<std::string> patterns;
  std::ifstream file = Open(path);
  for (std::string line; std::getline(file, line);) {
    // Lines are kept whole, spaces included.
    if (!line.empty() && !line.starts_with('#')) patterns.push_back(line);
  }
  return patterns;
}

void SetClock(Platform::SimulatedClock& clock, const std::string& now) {
  const auto time = Platform::DateTime::Parse(now, clock.zone());
  if (!time) throw Failure("--now: expected a time such as 2024-05-15T12:00:00");
  clock.SetNow(*time);
}

// As the game does, the box that tells why a data folder cannot be used runs on a scratch folder.
struct RefusedFolder {
  Platform::DataFolderError error;
  Platform::TemporaryFolder scratch;
};

void Run(const CommandLineOptions& options) {
  Quindle::OpenShippedBundles(Platform::ShippedFolder());
  // Whatever can be refused is read before the driver opens the data folder.
  std::ifstream file = options.script.empty() ? std::ifstream() : Open(options.script);
  const std::vector<std::string> optional_misses = options.optional_misses.empty()
                                                       ? std::vector<std::string>()
                                                       : ReadPatterns(options.optional_misses);
  // Declared before `built`, so the driver is destroyed first, while the scratch folder it works
  // in still exists.
  std::optional<RefusedFolder> refused;
  std::optional<Driver> built;
  try {
    built.emplace(options.game);
  } catch (const Platform::DataFolderError& error) {
    fmt::print(stderr, "quindle-drive: {}\n", error.what());
    refused.emplace(error);
    Platform::Options elsewhere = options.game;
    elsewhere.data_dir = refused->scratch.path();
    elsewhere.preferences_in_memory = true;
    built.emplace(elsewhere);
  }
  Driver& driver = *built;
  if (!options.now.empty()) SetClock(driver.host().clock(), options.now);
  // The path decides, not the list: a file without a single pattern still turns the check on, and
  // then no miss is allowed.
  if (!options.optional_misses.empty()) driver.AllowOnlyMisses(optional_misses);

  // The value is the seed, and its presence is what counts, so seed 0 works as well.
  if (options.uneven_frames) driver.frames().SetUneven(*options.uneven_frames);
  if (!options.language.empty()) {
    driver.host().mutable_device().system_language = options.language;
    driver.ignores_wording = true;
  }

  if (refused) {
    // Does what StartGame does, a new world, a launch and one frame, but with another launch.
    driver.NewWorld();
    using enum Quindle::DataFolderTrouble;
    const Platform::DataFolderError& error = refused->error;
    Quindle::LaunchWithoutDataFolder(error.kind == Platform::DataFolderError::Kind::kInUse ? kInUse
                                     : error.kind == Platform::DataFolderError::Kind::kCannotRead
                                         ? kCannotRead
                                         : kCannotWrite,
                                     error.folder.string(), error.reason, error.kept_as.string(),
                                     error.refused.file, error.refused.why);
    driver.Step();
  } else {
    driver.StartGame();
  }
  if (options.script.empty()) {
    // The name "stdin" has no folder part, so files named by such a script are looked up from the
    // working folder.
    driver.RunScript(std::cin, "stdin");
  } else {
    driver.RunScript(file, options.script);
  }
  driver.loop().Quit();
  // Catches errors logged since the last frame, such as while quitting.
  driver.FailOnErrors();
}

}  // namespace

int Main(int argc, char** argv) {
  try {
    const CommandLineOptions options = ReadOptions(argc, argv);
    if (options.exit_status) return *options.exit_status;
    Run(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // Sends out what the script printed first, so that the error comes after it when both streams
    // go to one place.
    std::fflush(stdout);
    fmt::print(stderr, "quindle-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Drive
