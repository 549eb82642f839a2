#pragma once

#include <exception>
#include <functional>

namespace Engine {

// The usual callback. It may be empty wherever `Call` is what runs it.
using Action = std::function<void()>;

// Runs a callback unless it is empty.
template <class... Params, class... Args>
void Call(const std::function<void(Params...)>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

void ReportException(const char* where, const std::exception& error);

// Runs one piece of game code. What it throws is logged as an error and goes no further, so that
// one broken callback cannot stop the frame.
template <class Callback>
void Protect(const char* where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportException(where, error);
  }
}

}  // namespace Engine
