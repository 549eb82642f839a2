#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Quindle {

// The emulator's part of the command line: words of the form key=value.
struct EmulatorArguments {
  // Throws std::invalid_argument, naming the word, for an unknown key, a key given twice, a value
  // that is not of its kind, or a count that goes with no level.
  static EmulatorArguments Parse(const std::vector<std::string>& arguments);

  bool IsWanted() const { return !level_config.empty() || !level_configs.empty(); }

  std::string level_config;   // a level file for a person to play
  std::string level_configs;  // a level file or a folder of them, for a batch
  int number = 0;             // the person's draw pile, or a batch's runs for each level
};

}  // namespace Quindle
