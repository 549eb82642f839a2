#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/options.h"

namespace Platform {

// What a program that runs the game takes on its command line.
struct CommandLineOptions {
  Options game;
  // These are the driver's.
  std::string now;
  std::string language;
  std::string optional_misses;
  std::optional<std::uint64_t> uneven_frames;  // the seed of their lengths
  std::string script;
  // Set when there is nothing to run, because help, the version or a complaint has been printed.
  std::optional<int> exit_status;
};

enum class Program { kGame, kDriver };

CommandLineOptions ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace Platform
