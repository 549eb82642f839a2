#pragma once

#include <string>
#include <vector>

#include "platform/status.h"

namespace Platform {

// A program, looked up on the PATH, and its arguments. No shell ever sees them.
using CommandLine = std::vector<std::string>;

struct ProgramResult {
  bool succeeded = false;
  // Its standard output and error together, or why it could not be started.
  std::string output;
};

// Runs a program to its end.
ProgramResult RunProgram(const CommandLine& command);

// Starts a program and leaves it to itself.
Status StartProgram(const CommandLine& command);

}  // namespace Platform
