/*
 * Holds the whole schedule as one JSON list under a single preferences key. Scheduling reads the
 * list, appends an entry and writes everything back, while cancelling deletes the key and with it
 * the full list.
 */
#include "services/stand_ins/stand_in_notifications.h"

#include "framework/json/json_value.h"
#include "framework/lumbrix.h"
#include "platform/preferences.h"

namespace Quindle {
namespace {

constexpr const char* kScheduleKey = "stand_in_notifications";

JsonValue StoredSchedule() {
  // Text that does not parse gives a default value, so reading and appending need no error case.
  return JsonValue::Parse(GetHost().preferences().GetString(kScheduleKey)).value_or(JsonValue());
}

}  // namespace

std::vector<Notification> StandInNotifications::Scheduled() {
  std::vector<Notification> schedule;
  for (const JsonValue& entry : StoredSchedule().Items()) {
    // An entry without a title or text is still listed, with that part empty.
    schedule.push_back({.title = entry["title"].AsText().value_or(""),
                        .text = entry["text"].AsText().value_or(""),
                        .fire_time = entry["time"].ToDateTime()});
  }
  return schedule;
}

void StandInNotifications::Schedule(const Notification& notification) {
  const JsonValue::Object entry = {
      {"title", notification.title}, {"text", notification.text}, {"time", notification.fire_time}};
  GetHost().preferences().SetString(kScheduleKey, StoredSchedule().Append(entry).Serialize());
}

void StandInNotifications::CancelScheduled() { GetHost().preferences().Delete(kScheduleKey); }

}  // namespace Quindle
