#pragma once

#include <string>

#include "engine/core/event.h"

namespace Engine {

// From the least to the most grave.
enum class LogLevel { kInfo, kWarning, kHandledError, kError };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The world's log stream. Whoever runs the world decides where it goes; an error that nobody
// listens for is printed to standard error.
struct Log {
  Event<const LogEntry&> on_entry;
  int error_count = 0;
};

void LogInfo(std::string message);
void LogWarning(std::string message);
// For errors that the game expects and copes with, such as a server that refuses a request: they
// read as errors wherever the log is shown, but fail no test.
void LogHandledError(std::string message);
// For faults of the program itself: an error fails any test or driver run.
void LogError(std::string message);

}  // namespace Engine
