#pragma once

#include "engine/draw/line_renderer.h"
#include "framework/lumbrix.h"

namespace Lumbrix::LineRendererExtensions {

// Draws the second point of a line from one place to another; the first stays where it is.
inline Tween DOLineEnd(LineRenderer& line, Vec3 start_position, Vec3 end_position, float duration) {
  line.SetPoint(1, start_position);
  return TweenProgress(line, duration, [&line, start_position, end_position](float t) {
    line.SetPoint(1, Lerp(start_position, end_position, t));
  });
}

}  // namespace Lumbrix::LineRendererExtensions
