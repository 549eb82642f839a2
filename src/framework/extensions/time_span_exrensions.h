#pragma once

#include <string>
#include <string_view>

#include "framework/lumbrix.h"

// Durations as the player reads them.
namespace Lumbrix::TimeSpanExrensions {

// "3 hr ago"; below a minute, the text of the key `moment_ago`.
std::string ToAgo(TimeSpan time_span, std::string_view moment_ago);
// A countdown: "2d 5h", "01:02:03" or "02:03"; "00:00" once it has run out.
std::string ToLongString(TimeSpan time_span);
// Only the largest unit: "2 days", "5 hr" or "02:03".
std::string ToShortString(TimeSpan time_span);

}  // namespace Lumbrix::TimeSpanExrensions
