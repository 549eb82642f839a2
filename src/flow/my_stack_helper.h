#pragma once

#include <functional>
#include <memory>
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

  // Something held until `Release` is called on it or on any copy, or until the last copy is
  // destroyed. A show keeps its token in the callbacks of its popups, so that the token goes with
  // them however they end: collected, closed, or destroyed with their screen.
  class Hold {
   public:
    // Holds nothing.
    Hold() = default;
    void Release() const;

   private:
    friend class MyStackHelper;
    struct Held;
    explicit Hold(std::shared_ptr<Held> held) : held(std::move(held)) {}

    std::shared_ptr<Held> held;
  };

  // After a short input block, asks the steps in order until one opens something.
  static void UpdateStack(const ChapterConfig& chapter_config);
  // Sets the length of that block for the next run only.
  static void UpdateStack(float duration);
  static std::vector<StackMethodClass>& StackMethods();

  // Takes a token of that name; several may share a name.
  [[nodiscard]] static Hold AppendStack(std::string_view stack);
  static bool HasStack();
  // The names of the tokens held, the oldest first.
  static std::vector<std::string> Stack();

  // Drops every token, every block on taps and the back key, whoever holds it, and the runs that
  // are still to come.
  static void RestSolitaire();

  // Blocks taps and the back key as long as it is held.
  [[nodiscard]] static Hold AppendInputBusy();

  // Blocks taps and the back key for that long, then calls back, even if the caller's screen is
  // gone by then.
  static void DelayRunning(float duration, Action callback = {});
  static void AppendInputBusy(float duration, Action callback = {});
};

}  // namespace Quindle
