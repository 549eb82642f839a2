/*
 * Words a duration by testing its days, hours and minutes from the largest down and stopping at
 * the first that is above zero. Localized keys supply the wording, while the clock forms share
 * MinutesAndSeconds.
 */
#include "framework/extensions/time_span_exrensions.h"

#include "framework/localization/localization_helper.h"

namespace Lumbrix::TimeSpanExrensions {
namespace {

std::string MinutesAndSeconds(TimeSpan span) {
  // A countdown that has run past its end shows 00:00 instead of negative parts.
  span = std::max(span, TimeSpan());
  return StringExtension::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

}  // namespace

std::string ToAgo(TimeSpan span, std::string_view moment_ago) {
  if (span.Days() > 0) return Localize("numbers_days_ago", span.Days());
  if (span.Hours() > 0) return Localize("numbers_hours_ago", span.Hours());
  if (span.Minutes() > 0) return Localize("numbers_minutes_ago", span.Minutes());
  return Localize(moment_ago);
}

std::string ToLongString(TimeSpan span) {
  if (span.Days() > 0) {
    // With no full hour beside the days, the minutes are shown instead, so that the second number
    // still says something.
    return span.Hours() > 0 ? Localize("numbers_day_hours", span.Days(), span.Hours())
                            : Localize("numbers_day_minutes", span.Days(), span.Minutes());
  }
  if (span.Hours() <= 0) return MinutesAndSeconds(span);
  return StringExtension::Format("{0:D2}:{1}", span.Hours(), MinutesAndSeconds(span));
}

std::string ToShortString(TimeSpan span) {
  // Exactly one day has a key of its own.
  if (span.Days() > 0)
    return Localize(span.Days() > 1 ? "numbers_days" : "number_days", span.Days());
  if (span.Hours() > 0) return Localize("numbers_hours", span.Hours());
  return MinutesAndSeconds(span);
}

}  // namespace Lumbrix::TimeSpanExrensions
