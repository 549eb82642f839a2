/*
 * Parses a written date by eating it from the front. Parse runs ReadDate, ReadTime and ReadZone in
 * the order of the text, and each leaves the shared Reader where the next begins. A missing number
 * becomes -1 and fails a range check, and text left over at the end refuses the whole.
 */
#include "platform/date_time.h"
#include "platform/time_zone.h"

namespace Platform {
namespace {

// Takes the pieces of a date off the front of a text.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest(text) { SkipSpaces(); }

  bool AtEnd() const { return rest.empty(); }
  bool AtDigit() const { return !AtEnd() && rest.front() >= '0' && rest.front() <= '9'; }
  size_t Left() const { return rest.size(); }

  bool TakeOneOf(std::string_view choices) {
    if (AtEnd() || choices.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  void SkipSpaces() {
    while (TakeOneOf(" \t\r\n")) continue;
  }

  // -1 when there is no digit, which every range check then refuses.
  int Number(int max_digits) {
    if (!AtDigit()) return -1;
    int value = 0;
    // The limit also keeps the value far from overflowing: the longest number asked for has four
    // digits.
    for (; max_digits > 0 && AtDigit(); --max_digits) {
      value = value * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    return value;
  }

  TimeSpan Fraction() {
    int64_t ticks = 0;
    // "25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks, a quarter of a second. After seven
    // digits the unit is 0, so further ones are consumed but add nothing.
    for (int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) {
      ticks += Number(1) * unit;
    }
    return TimeSpan(ticks);
  }

 private:
  std::string_view rest;
};

bool Within(int value, int low, int high) { return value >= low && value <= high; }

std::optional<DateTime> ReadDate(Reader& reader) {
  constexpr std::string_view kSeparators = "-/.";
  const size_t before = reader.Left();
  const int first = reader.Number(4);
  // Three or four leading digits are a year; one or two are a month, so "3/9/2024" is 9 March.
  const bool year_first = before - reader.Left() > 2;
  const int second = reader.TakeOneOf(kSeparators) ? reader.Number(2) : -1;
  const int third = reader.TakeOneOf(kSeparators) ? reader.Number(4) : -1;

  const int year = year_first ? first : third;
  const int month = year_first ? second : first;
  const int day = year_first ? third : second;
  // The month is checked before DaysInMonth, which would carry a wrong one into another year.
  if (year < 1 || !Within(month, 1, 12) || !Within(day, 1, DateTime::DaysInMonth(year, month))) {
    return std::nullopt;
  }
  return DateTime(year, month, day);
}

std::optional<TimeSpan> ReadTime(Reader& reader) {
  // A date alone means midnight; whatever follows is left to ReadZone and the final check.
  if (!reader.AtDigit()) return TimeSpan();
  const int hour = reader.Number(2);
  // Minutes are required, so "17" is refused, while seconds may be left out.
  const int minute = reader.TakeOneOf(":") ? reader.Number(2) : -1;
  const int second = reader.TakeOneOf(":") ? reader.Number(2) : 0;
  if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
  const TimeSpan fraction = reader.TakeOneOf(".,") ? reader.Fraction() : TimeSpan();
  return TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second) + fraction;
}

std::optional<DateTime> ReadZone(Reader& reader, DateTime moment, const TimeZone& zone) {
  if (reader.TakeOneOf("Zz")) return moment.WithKind(DateTimeKind::kUtc);
  const bool behind = reader.TakeOneOf("-");
  if (!behind && !reader.TakeOneOf("+")) return moment;
  const int hours = reader.Number(2);
  reader.TakeOneOf(":");
  // Accepts "+01:00", "+0100" and "+01" alike.
  const int minutes = reader.AtDigit() ? reader.Number(2) : 0;
  if (!Within(hours, 0, 14) || !Within(minutes, 0, 59)) return std::nullopt;
  const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + minutes);
  // A zone behind universal time adds its offset: 17:05-03:30 is 20:35 universal. The moment is
  // still of unspecified kind, which ToLocalTime takes as universal.
  return (behind ? moment + offset : moment - offset).ToLocalTime(zone);
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, const TimeZone& zone) {
  Reader reader(text);
  const std::optional<DateTime> date = ReadDate(reader);
  reader.TakeOneOf("Tt");
  reader.SkipSpaces();
  const std::optional<TimeSpan> time = ReadTime(reader);
  // Checked before the two are added, as neither may be read when empty.
  if (!date || !time) return std::nullopt;
  reader.SkipSpaces();
  const std::optional<DateTime> moment = ReadZone(reader, *date + *time, zone);
  reader.SkipSpaces();
  return reader.AtEnd() ? moment : std::nullopt;
}

}  // namespace Platform
