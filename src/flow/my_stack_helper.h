#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

struct ChapterConfig;

// The hub's popup queue, and timed input blocks for any screen.
//
// The queue shows what the hub has to offer unasked, one thing at a time; hub_popup_steps.cpp lists
// the steps. A step whose show is more than one popup holds a token meanwhile, and while any token
// is held the queue does nothing.
class MyStackHelper {
 public:
  // Gives true when it opened something.
  using StackMethod = std::function<bool(const ChapterConfig&)>;
  struct StackMethodClass {
    int sort_order = 0;
    StackMethod stack_method;
  };

  // After a short input block, asks the steps in order until one opens something.
  static void UpdateStack(const ChapterConfig& chapter_config);
  // Sets the length of that block for the next run only.
  static void UpdateStack(float duration);
  static std::vector<StackMethodClass>& StackMethods();

  // A token taken twice must be cleared twice.
  static void AppendStack(std::string_view stack);
  static void ClearStack(std::string_view stack);
  static bool HasStack();
  // The tokens held, the oldest first.
  static const std::vector<std::string>& Stack();

  // Drops every token, every block on taps and the back key, whoever holds it, and the runs that
  // are still to come.
  static void RestSolitaire();

  // Blocks taps and the back key until the returned key is given back.
  [[nodiscard]] static std::string AppendInputBusy();
  static void DeleteInputBusy(const std::string& animation);

  // Blocks taps and the back key for that long, then calls back, even if the caller's screen is
  // gone by then.
  static void DelayRunning(float duration, Action callback = {});
  static void AppendInputBusy(float duration, Action callback = {});
};

}  // namespace Quindle
