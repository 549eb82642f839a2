#include "data/game_data_helper.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/routines/routine_runner.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace Quindle {
namespace {

constexpr const char* kDataId = "_dataId";
constexpr const char* kDataTime = "_dataTime";

std::optional<JsonValue> ParseDocument(std::string_view text) {
  if (text.empty()) return JsonValue::Object();
  std::optional<JsonValue> root = JsonValue::Parse(text);
  return root && root->IsObject() ? std::move(root) : std::nullopt;
}

// The copy is stored by the same flush that overwrites the original.
void KeepUnreadable(const std::string& text) {
  Platform::Preferences& preferences = GetHost().preferences();
  for (int number = 1;; ++number) {
    const std::string key = fmt::format("{}.unreadable{}", GameDataHelper::kPlayData, number);
    if (preferences.GetString(key, text) != text) continue;
    LogWarning("the save cannot be read; it is kept as " + key);
    return preferences.SetString(key, text);
  }
}

// A save asked for in this frame and not made yet.
struct PendingSave {
  bool due = false;
  RoutineHandle routine;
};

// Owned by no object, so that no screen that closes in the meantime takes it along.
Routine SaveWhenFrameEnds() {
  co_await EndOfFrame();
  if (PerWorld<PendingSave>().due) GameDataHelper::Get().Save();
}

}  // namespace

void GameDataHelper::SaveAtEndOfFrame() {
  PendingSave& pending = PerWorld<PendingSave>();
  pending.due = true;
  if (pending.routine.IsRunning()) return;
  RoutineRunner& routines = PerWorld<RoutineRunner>();
  pending.routine = routines.Add(SaveWhenFrameEnds());
  routines.Begin(pending.routine);
}

std::optional<GameDataHelper> GameDataHelper::Get(std::string_view content) {
  std::optional<JsonValue> root = ParseDocument(content);
  if (!root) return std::nullopt;
  return GameDataHelper(std::move(*root));
}

void GameDataHelper::Reload() {
  const std::string text = GetHost().preferences().GetString(kPlayData);
  std::optional<JsonValue> root = ParseDocument(text);
  if (!root) KeepUnreadable(text);
  json_value = std::move(root).value_or(JsonValue::Object());
  PerWorld<PendingSave>().due = false;  // what it was for is gone
}

bool GameDataHelper::Save() const {
  // Also for a detached document, which takes the live one's place.
  PerWorld<PendingSave>().due = false;
  try {
    GetHost().preferences().SetString(kPlayData, TOString());
  } catch (const std::domain_error& error) {
    ReportException("saving", error);
    return false;
  }
  return PlayerPrefsHelper::Flush();
}

JsonValue GameDataHelper::GetValue(Key id, JsonValue default_vaule) const {
  return Read({id}, std::move(default_vaule));
}

JsonValue GameDataHelper::GetGroupValue(Key group, Key id, JsonValue default_vaule) const {
  return Read({group, id}, std::move(default_vaule));
}

JsonValue GameDataHelper::GetGroup2Value(Key group1, Key group2, Key id,
                                         JsonValue default_vaule) const {
  return Read({group1, group2, id}, std::move(default_vaule));
}

JsonValue GameDataHelper::Read(Path path, JsonValue default_vaule) const {
  const JsonValue* level = &json_value;
  for (const Key key : path) {
    if (!level->IsObject()) return {};
    level = level->Find(key);
    if (!level) return default_vaule;
  }
  return *level;
}

void GameDataHelper::SetValue(Key id, JsonValue vaule) { Edit({id}) = std::move(vaule); }

void GameDataHelper::SetGroupValue(Key group, Key id, JsonValue vaule) {
  Edit({group, id}) = std::move(vaule);
}

void GameDataHelper::SetGroup2Value(Key group1, Key group2, Key id, JsonValue vaule) {
  Edit({group1, group2, id}) = std::move(vaule);
}

JsonValue& GameDataHelper::Edit(Path path) {
  JsonValue* level = &json_value;
  for (const Key key : path) level = &level->Member(key);
  return *level;
}

void GameDataHelper::ClearValue(Key group, Key id) {
  if (HasValue(group)) Edit({group}).Remove(id);
}

bool GameDataHelper::HasValue(Path path) const {
  const JsonValue* level = &json_value;
  for (const Key key : path) {
    level = level->Find(key);
    if (!level) return false;
  }
  return true;
}

std::string GameDataHelper::GetPlayerId() {
  if (!HasValue(kDataId)) {
    SetValue(kDataId, GetHost().random().NewGuid());
    Save();
  }
  return json_value[kDataId].ToText().value_or("");
}

void GameDataHelper::UpdatePlayerId(std::string_view id) {
  ClearValue(kDataId);
  SetValue(kDataId, id);
}

DateTime GameDataHelper::GetDataTime() const { return json_value[kDataTime].ToDateTime(); }

void GameDataHelper::UpdateDataTime() {
  ClearValue(kDataTime);
  SetValue(kDataTime, MySystemHelper::UtcNow());
}

}  // namespace Quindle
