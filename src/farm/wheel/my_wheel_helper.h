#pragma once

#include <functional>
#include <optional>

#include "farm/wheel/wheel_config.h"
#include "framework/lumbrix.h"

namespace Quindle {

struct ChapterConfig;

// Hears true when a free wheel has ended, and false, once and last, when no wheel is left open.
using WheelCallback = std::function<void(bool free_play)>;

// Counts the stars that earn a spin of the lucky wheel, and runs the show: the free wheel, its
// prize, and then the offer of a gold wheel.
class MyWheelHelper {
 public:
  // Adds the stars of a won level.
  static void SetWheelNumber(int stars);
  static int CurrentNumber();
  static int TotalNumber();
  static bool Available() { return CurrentNumber() >= TotalNumber(); }

  // The popup queue's step. It reads the chapter's tables, and opens a gold wheel whose spin is
  // paid for already, or else the free wheel if that has been earned.
  static bool StartWheel(const ChapterConfig& chapter_config);
  // Opens the free wheel, earned or not.
  static void DebugStartWheel(WheelCallback callback);
  // The gold wheel that the price ladder picks; absent when the chapter has none.
  static std::optional<Quindle::SuperWheelConfig> SuperWheelConfig();

  // Shows a gold wheel of each product, one after another.
  static void StartDemoWheels(Action callback);
};

}  // namespace Quindle
