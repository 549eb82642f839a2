#include "backend/tournament/match.h"

#include <charconv>

namespace Backend {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

constexpr std::int64_t kPeriod = 84 * TimeSpan::kTicksPerHour;
constexpr std::int64_t kRest = 6 * TimeSpan::kTicksPerHour;
// The calendar begins on a Monday, so this is a Wednesday noon.
constexpr std::int64_t kFirstRest = 60 * TimeSpan::kTicksPerHour;

}  // namespace

Match Match::At(DateTime now) { return {(now.Ticks() - kFirstRest) / kPeriod}; }

std::optional<Match> Match::FromId(const std::string& id) {
  Match match;
  std::from_chars(id.data(), id.data() + id.size(), match.number);
  const bool in_calendar = match.number >= 0 && match.number < At(DateTime::MaxValue()).number;
  return in_calendar && match.Id() == id ? std::optional(match) : std::nullopt;
}

DateTime Match::Start() const {
  return DateTime(kFirstRest + number * kPeriod + kRest, Platform::DateTimeKind::kUtc);
}

DateTime Match::End() const { return Start() + TimeSpan(kPeriod - kRest); }

}  // namespace Backend
