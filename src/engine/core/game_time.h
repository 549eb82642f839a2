#pragma once

#include <cstdint>

namespace Engine {

// The frame loop's clocks, in seconds.
class Time {
 public:
  static constexpr float kMaxScale = 100;
  // After a stall, animations carry on from where they were instead of jumping to their end.
  static constexpr double kLongestFrame = 1.0 / 3;

  // Game time: follows the time scale. Routines and tweens run on it unless told otherwise.
  static float Delta();
  static double Now();

  // Frame time as if the scale were 1.
  static float UnscaledDelta();
  static double UnscaledNow();

  // The platform's clock, which also runs while no frames do.
  static double RealNow();

  static std::int64_t Frame();

  static float Scale();
  // Clamped to 0..kMaxScale; takes effect from the next frame.
  static void SetScale(float scale);

 private:
  friend class FrameLoop;
  static void BeginFrame(double seconds);
};

}  // namespace Engine
