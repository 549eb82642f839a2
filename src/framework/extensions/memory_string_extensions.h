#pragma once

#include <string>
#include <string_view>

#include "framework/lumbrix.h"

// The toast: a short message that rises over everything and fades.
namespace Lumbrix::MemoryStringExtensions {

inline constexpr float kToastDuration = 2;

// A toast asked for within half a second of the last one is dropped.
void ShowAsToast(std::string text, float duration = kToastDuration, Point position = {0, 0},
                 std::string_view template_name = "toast_message_ui");
// The animation alone, which ends by destroying the node.
void ShowAsToast(Node& toast, float duration, Point position);

}  // namespace Lumbrix::MemoryStringExtensions
