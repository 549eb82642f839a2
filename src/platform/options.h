#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/pixel_size.h"

namespace Platform {

// What was asked of this run on the command line.
struct Options {
  // Empty leaves the choice to the host.
  std::filesystem::path data_dir;
  std::optional<PixelSize> size;
  bool fullscreen = false;
  // A real server to use in place of the built-in stand-in; empty for none.
  std::string server;
  bool offline = false;
  std::optional<uint64_t> seed;
  bool headless = false;
  // What opens the debug panel, with {0} for the month and {1} for the day; empty for nothing.
  std::string debug_code;
  // Words of the form key=value and whatever followed "--", for the game's own tools.
  std::vector<std::string> arguments;
  // Not from the command line: preferences in memory, for a run that only tells the player why
  // their data folder cannot be used, and that must show even when no disk takes a byte.
  bool preferences_in_memory = false;
};

}  // namespace Platform
