// The save document.

#include "data/game_data_helper.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using Quindle::GameDataHelper;

Json Document(Driver&) { return ParseJson(GameDataHelper::Get().TOString()); }
DRIVE_STATE(Document, "save");

// Missing levels become objects even where the next key is a number, as the game's own keys often
// are.
Json& Reach(Json& document, const Json::json_pointer& place) {
  if (place.empty()) return document;
  Json& parent = Reach(document, place.parent_pointer());
  if (parent.is_null()) parent = Json::object();
  return document[place];
}

void Set(Driver& driver, Arguments& arguments) {
  Json document = Document(driver);
  const Json::json_pointer place(arguments.Word());
  Reach(document, place) = arguments.Json();
  std::optional<GameDataHelper> changed = GameDataHelper::Get(document.dump());
  if (!changed) throw Failure("the save document must stay an object");
  GameDataHelper::Get() = std::move(*changed);
}
DRIVE_COMMAND(Set, "set", "POINTER JSON: writes into the save document, without storing it");

void Save(Driver&, Arguments&) {
  if (!GameDataHelper::Get().Save()) throw Failure("it was not stored");
}
DRIVE_COMMAND(Save, "save", ": stores the save document");

}  // namespace
}  // namespace Drive
