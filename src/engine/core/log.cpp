/*
 * Hands each entry to the listeners of the world's log and counts the errors there. Without a
 * world, errors still reach standard error and all lower levels are dropped.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include "engine/core/world.h"

namespace Engine {
namespace {

void Write(const LogEntry& entry) {
  Log* log = World::Exists() ? &PerWorld<Log>() : nullptr;
  if (entry.level == LogLevel::kError) {
    // Counted before the listeners run, so the total they read includes this entry.
    if (log) ++log->error_count;
    if (!log || log->on_entry.Empty()) fmt::print(stderr, "error: {}\n", entry.message);
  }
  if (log) log->on_entry.Invoke(entry);
}

}  // namespace

void LogInfo(std::string message) { Write({LogLevel::kInfo, std::move(message)}); }
void LogWarning(std::string message) { Write({LogLevel::kWarning, std::move(message)}); }
void LogHandledError(std::string message) { Write({LogLevel::kHandledError, std::move(message)}); }
void LogError(std::string message) { Write({LogLevel::kError, std::move(message)}); }

void ReportException(const char* where, const std::exception& error) {
  LogError(fmt::format("in {}: {}", where, error.what()));
}

}  // namespace Engine
