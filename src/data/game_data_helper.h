#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "framework/helpers/singleton_class.h"
#include "framework/json/json_value.h"

namespace Quindle {

// The save document: the player's whole progress as one JSON object, reached by keys of up to three
// levels. Each feature owns its keys.
//
//   GameDataHelper& data = GameDataHelper::Get();
//   const int spins = data.GetGroupValue("play_wheels", "number", 0).AsInt();
//   data.SetGroupValue("play_wheels", "number", spins + 1);
//   data.Save();
//
// A setter takes a number, flag, text, date-time, optional, or `ToJson(record)`, and makes missing
// levels. A getter gives a copy: the default when a level is missing, and null when a level is not
// an object. Nothing is stored until Save, so call it once after each whole action. What the player
// is given or spends asks for SaveAtEndOfFrame instead, so that a crash cannot undo it.
class GameDataHelper : public SingletonClass<GameDataHelper> {
 public:
  using Key = std::string_view;
  using Path = std::initializer_list<Key>;

  // The preference that holds the document's text.
  static constexpr const char* kPlayData = "_Kestrum_GameData.dat";

  // Reads the stored document. Use Get() for the live one.
  GameDataHelper() { Reload(); }
  // A copy would swallow the changes meant for the live document.
  GameDataHelper(const GameDataHelper&) = delete;
  GameDataHelper(GameDataHelper&&) = default;
  GameDataHelper& operator=(GameDataHelper&&) = default;

  using SingletonClass::Get;
  // A detached document, such as the server's copy; saving it replaces the stored one. Empty text
  // gives an empty document, and text that is not a JSON object none.
  static std::optional<GameDataHelper> Get(std::string_view content);

  // Goes back to what is stored. A text that cannot be read gives an empty document and is kept
  // under the same key with ".unreadable" and a number added.
  void Reload();
  // Stores the whole document, or nothing; false says which.
  bool Save() const;
  // Saves the live document when this frame ends, unless a Save comes first. However many changes
  // ask for it in a frame, that is one transaction, and it holds all of them.
  static void SaveAtEndOfFrame();
  std::string TOString() const { return json_value.Serialize(); }

  JsonValue GetValue(Key id, JsonValue default_vaule = {}) const;
  JsonValue GetGroupValue(Key group, Key id, JsonValue default_vaule = {}) const;
  JsonValue GetGroup2Value(Key group1, Key group2, Key id, JsonValue default_vaule = {}) const;
  JsonValue GetGroup2Value(Key group1, Key group2) const { return GetGroupValue(group1, group2); }

  void SetValue(Key id, JsonValue vaule);
  void SetGroupValue(Key group, Key id, JsonValue vaule);
  void SetGroup2Value(Key group1, Key group2, Key id, JsonValue vaule);

  // The value itself, to change in place: `Edit({"play_versions"}).Append("1.2")`. It is made, as
  // null, when missing. The reference holds until the next change elsewhere in the document.
  JsonValue& Edit(Path path);

  void ClearValue(Key id) { json_value.Remove(id); }
  void ClearValue(Key group, Key id);

  bool HasValue(Path path) const;
  bool HasValue(Key id) const { return json_value.Contains(id); }

  // Made and saved on first use.
  std::string GetPlayerId();
  void UpdatePlayerId(std::string_view id);

  // The time of the last upload to the cloud, in local time; the smallest date-time before any.
  DateTime GetDataTime() const;
  void UpdateDataTime();

 private:
  explicit GameDataHelper(JsonValue root) : json_value(std::move(root)) {}

  JsonValue Read(Path path, JsonValue default_vaule) const;

  JsonValue json_value;
};

}  // namespace Quindle
