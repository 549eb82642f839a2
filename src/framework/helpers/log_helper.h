#pragma once

#include <exception>
#include <string_view>

#include "framework/extensions/string_extension.h"

namespace Lumbrix {

// Diagnostics about what the game expects and handles, such as a server that does not answer. An
// optimised build emits none of them; any other passes them to the engine's log, errors as handled
// errors, which the debug panel shows in red. For a fault of the program itself, which should fail
// a test, use Engine::LogError.
class LogHelper {
 public:
  // Has the shipped build emit them too, for the rest of the run.
  static void Enable();

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogAssertion(std::string_view message) { LogError(message); }
  static void LogException(const std::exception& error) { LogError(error.what()); }
  static void Assert(bool holds, std::string_view message = "assertion failed") {
    if (!holds) LogAssertion(message);
  }

  // The same with a pattern, as for StringExtension::Format.
  static void LogFormat(std::string_view pattern, const auto&... arguments) {
    Log(StringExtension::Format(pattern, arguments...));
  }
  static void LogWarningFormat(std::string_view pattern, const auto&... arguments) {
    LogWarning(StringExtension::Format(pattern, arguments...));
  }
  static void LogErrorFormat(std::string_view pattern, const auto&... arguments) {
    LogError(StringExtension::Format(pattern, arguments...));
  }
  static void LogAssertionFormat(std::string_view pattern, const auto&... arguments) {
    LogAssertion(StringExtension::Format(pattern, arguments...));
  }
  static void AssertFormat(bool holds, std::string_view pattern, const auto&... arguments) {
    if (!holds) LogAssertionFormat(pattern, arguments...);
  }
};

}  // namespace Lumbrix
