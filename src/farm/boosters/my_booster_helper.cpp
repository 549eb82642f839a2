/*
 * Reads and changes booster counts and free periods in the save document, and tells listeners
 * about them. New counts and periods go through Store, which asks for a save at the end of the
 * frame; a value never written falls back to the defaults loaded from the table. Granting and
 * spending store first and call BoosterInvoke afterwards, so a listener that reads the count sees
 * the new one.
 */
#include "farm/boosters/my_booster_helper.h"

#include <algorithm>
#include <limits>

#include "data/game_data_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/helpers/my_system_helper.h"

namespace Quindle {
namespace {

constexpr const char* kBoostersGroup = "boosters";
constexpr const char* kBoosterNumber = "number";
// Despite its name, the moment at which the free period ends.
constexpr const char* kBoosterMinutes = "minutes";
constexpr std::int64_t kMostOfABooster = std::numeric_limits<std::int64_t>::max();

struct Defaults {
  Defaults() {
    for (const CsvRow& row : CsvTable::Load("booster_config.csv")) {
      // Column 0 is not read; columns 1 to 4 give the name, count, minutes and level.
      booster_configs.push_back({{row.Text(1), row.Int(2), row.Int(3)}, row.Int(4)});
    }
  }

  std::vector<BoosterDetalConfig> booster_configs;
};

struct Boosterlistener {
  std::int64_t group;
  std::string booster;
  Action orvel_action;
  Lifeline owner;
};

std::vector<Boosterlistener>& Listeners() { return PerWorld<std::vector<Boosterlistener>>(); }

void Listen(Boosterlistener listener) {
  // Drops the entries of vanished owners on each addition, so the list does not keep growing with
  // widgets that are gone.
  std::erase_if(Listeners(), [](const Boosterlistener& old) { return old.owner.IsCut(); });
  Listeners().push_back(std::move(listener));
}

BoosterConfig DefaultOf(std::string_view booster) {
  for (const BoosterConfig& config : PerWorld<Defaults>().booster_configs) {
    if (config.booster == booster) return config;
  }
  return {};
}

// Every change of the inventory is stored before the frame ends: a grant kept only in memory
// would be lost to a crash, and a spend would come back. Rewriting what is there changes nothing.
void Store(std::string_view booster, const char* field, JsonValue value) {
  GameDataHelper& data = GameDataHelper::Get();
  if (data.HasValue({kBoostersGroup, booster, field}) &&
      data.GetGroup2Value(kBoostersGroup, booster, field).Serialize() == value.Serialize()) {
    return;
  }
  data.SetGroup2Value(kBoostersGroup, booster, field, std::move(value));
  GameDataHelper::SaveAtEndOfFrame();
}

void SetFreeUntil(std::string_view booster, DateTime moment) {
  Store(booster, kBoosterMinutes, moment);
}

}  // namespace

bool MyBoosterHelper::IsKnown(std::string_view booster) {
  // The empty name needs its own check: DefaultOf returns an empty name when it finds nothing, and
  // that would match.
  return !booster.empty() && DefaultOf(booster).booster == booster;
}

std::int64_t MyBoosterHelper::GetBoosterNumber(std::string_view booster) {
  return GetBoosterNumber(GameDataHelper::Get(), booster);
}

std::int64_t MyBoosterHelper::GetBoosterNumber(const GameDataHelper& document,
                                               std::string_view booster) {
  const JsonValue count =
      document.GetGroup2Value(kBoostersGroup, booster, kBoosterNumber, DefaultOf(booster).number);
  // A stored value that is not a number, or is below 0, reads as 0.
  return count.IsNumber() ? std::max<std::int64_t>(count.ToLong(), 0) : 0;
}

TimeSpan MyBoosterHelper::GetBoosterRemainTime(std::string_view booster) {
  const DateTime now = MySystemHelper::Now();
  const JsonValue stored =
      GameDataHelper::Get().GetGroup2Value(kBoostersGroup, booster, kBoosterMinutes);
  const DateTime until =
      stored.IsNull() ? now.AddMinutes(DefaultOf(booster).minute) : stored.ToDateTime();
  if (until <= now) return {};
  // Storing the end fixes a default period at its first reading: 30 default minutes asked for at
  // 12:00 store 12:30, and at 12:10 leave 20. Unstored, each call would begin the 30 minutes anew.
  SetFreeUntil(booster, until);
  return until - now;
}

bool MyBoosterHelper::IsFreeing(std::string_view booster) {
  return GetBoosterRemainTime(booster) > TimeSpan();
}

bool MyBoosterHelper::HasBooster(std::string_view booster, std::int64_t number) {
  return IsFreeing(booster) || GetBoosterNumber(booster) >= number;
}

bool MyBoosterHelper::HasBooster(const std::vector<BoosterConfig>& boosters) {
  // An empty list gives true.
  return std::ranges::all_of(
      boosters, [](const BoosterConfig& price) { return HasBooster(price.booster, price.number); });
}

bool MyBoosterHelper::UseBooster(std::string_view booster, std::int64_t number) {
  // Checked here as well, so that the listeners are not called when nothing is spent.
  if (IsFreeing(booster)) return true;
  if (!UseBoosterSilence(booster, number)) return false;
  BoosterInvoke(booster);
  return true;
}

bool MyBoosterHelper::UseBoosterSilence(std::string_view booster, std::int64_t number) {
  if (IsFreeing(booster)) return true;
  const std::int64_t count = GetBoosterNumber(booster);
  if (count < number) return false;
  // A count of 5 less 3 leaves 2. A negative number adds instead, and the max then holds the
  // result at kMostOfABooster rather than letting it overflow.
  SetBooser(booster, count - std::max(number, count - kMostOfABooster));
  return true;
}

void MyBoosterHelper::RecordBooster(std::string_view booster, std::int64_t number,
                                    std::int64_t minutes, bool notify) {
  if (number != 0) {
    const std::int64_t count = GetBoosterNumber(booster);
    // The min caps the sum: near the limit only the room that is left is added. A count of 5 with
    // -8 gives -3, which SetBooser stores as 0.
    SetBooser(booster, count + std::min(number, kMostOfABooster - count));
  }
  if (minutes != 0) {
    const TimeSpan remaining = GetBoosterRemainTime(booster);
    // With 10 minutes remaining, a grant of 30 ends 40 minutes from now; with none remaining it
    // ends in 30.
    SetFreeUntil(booster, (MySystemHelper::Now() + remaining).AddMinutes(minutes));
  }
  // Comes last, so that listeners see both the new count and the new period.
  if (notify) BoosterInvoke(booster);
}

void MyBoosterHelper::RecordBooster(const BoosterConfig& booster, bool notify) {
  RecordBooster(booster.booster, booster.number, booster.minute, notify);
}

void MyBoosterHelper::RecordBoosters(const std::vector<BoosterConfig>& boosters, bool notify) {
  for (const BoosterConfig& booster : boosters) RecordBooster(booster, notify);
}

void MyBoosterHelper::SetBooser(std::string_view booster, std::int64_t count) {
  Store(booster, kBoosterNumber, std::max<std::int64_t>(count, 0));
}

void MyBoosterHelper::ClearBooster(std::string_view booster) {
  GameDataHelper& data = GameDataHelper::Get();
  const bool is_object = data.GetValue(kBoostersGroup).IsObject();
  const bool held =
      is_object ? data.HasValue({kBoostersGroup, booster}) : data.HasValue(kBoostersGroup);
  if (!held) return;  // nothing to clear
  GameDataHelper::SaveAtEndOfFrame();
  // Under anything but an object the booster would go on reading as none, not as its default.
  if (!is_object) return data.ClearValue(kBoostersGroup);
  // Removes the free period along with the count, so the default minutes start again at the next
  // GetBoosterRemainTime.
  data.ClearValue(kBoostersGroup, booster);
}

void MyBoosterHelper::ClearBoosters() {
  for (const BoosterConfig& config : PerWorld<Defaults>().booster_configs) {
    // Zero is written rather than the value cleared, since a missing value would read as the
    // default.
    SetBooser(config.booster, 0);
    SetFreeUntil(config.booster, MySystemHelper::Now());
    BoosterInvoke(config.booster);
  }
}

void MyBoosterHelper::AddBoosterListener(std::string_view booster, const Object* owner,
                                         Action action) {
  Listen({owner->InstanceId(), std::string(booster), std::move(action), owner->GetLifeline()});
}

void MyBoosterHelper::AddBoosterListener(std::string_view booster, std::int64_t group,
                                         Action action) {
  Listen({group, std::string(booster), std::move(action)});
}

void MyBoosterHelper::RemoveBoosterListener(std::int64_t group) {
  std::erase_if(Listeners(), [&](const Boosterlistener& each) { return each.group == group; });
}

void MyBoosterHelper::BoosterInvoke(std::string_view booster) {
  // Works on a copy, since an action may add or remove listeners, which would invalidate a loop
  // over the list itself.
  std::vector<Boosterlistener> snapshot = Listeners();
  std::erase_if(snapshot, [&](const Boosterlistener& each) { return each.booster != booster; });
  // An action may also end the owner of a later listener, hence the check inside the loop.
  for (const Boosterlistener& listener : snapshot) {
    // One broken counter must not cut a list of grants short.
    if (!listener.owner.IsCut())
      Protect("a booster listener", [&] { Call(listener.orvel_action); });
  }
}

}  // namespace Quindle
