// The game's state as one JSON object, and claims about it.

#include "engine/core/misses.h"
#include "flow/my_stack_helper.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

Json Screens(Driver&) {
  // Made an array at once, so that no open screens give [] and not null.
  Json names = Json::array();
  for (const Ref<Node>& screen : OpenScreens()) names.push_back(screen->Name());
  return names;
}
DRIVE_STATE(Screens, "screens");

Json Missing(Driver&) { return PerWorld<Misses>().entries; }
DRIVE_STATE(Missing, "missing");

// The tokens that hold the hub's popup queue.
Json PopupQueue(Driver&) { return Quindle::MyStackHelper::Stack(); }
DRIVE_STATE(PopupQueue, "popup_queue");

Json App(Driver& driver) {
  // Quitting is asked first, so a loop that has quit reads "quit" even if it is paused as well.
  return driver.loop().HasQuit() ? "quit" : driver.loop().IsPaused() ? "background" : "running";
}
DRIVE_STATE(App, "app");

Json Links(Driver& driver) { return driver.host().links().opened(); }
DRIVE_STATE(Links, "links");

// Calls all registered readers afresh, so a claim is judged by the present state and a new
// DRIVE_STATE needs no change here. "/app" then picks one string, "/device/reminders" a number.
Json ValueAt(Driver& driver, const std::string& pointer) {
  Json state = Json::object();
  for (const auto& [name, read] : Registry::Get().state_fields) state[name] = read(driver);
  const Json::json_pointer place(pointer);
  // Must come before the lookup, which on a changeable document would add a null for a missing
  // key.
  if (!state.contains(place)) throw Failure("the state holds nothing there");
  return state[place];
}

std::string Dump(const Json& value) {
  // An indent of -1 keeps it on one line. Invalid UTF-8 is replaced, where the default handler
  // would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void State(Driver& driver, Arguments& arguments) {
  fmt::print("{}\n", Dump(ValueAt(driver, arguments.AtEnd() ? "" : arguments.Word())));
}
DRIVE_COMMAND(State, "state", "[POINTER]: prints the state, or a part of it, as one line of JSON");

void Expect(Driver& driver, Arguments& arguments) {
  const Json actual = ValueAt(driver, arguments.Word());
  // The plain type compares objects whatever the order of their members.
  if (nlohmann::json(actual) != nlohmann::json(arguments.Json()))
    throw Failure("it is " + Dump(actual));
}
DRIVE_COMMAND(Expect, "expect", "POINTER JSON: fails unless the state holds that value there");

}  // namespace
}  // namespace Drive
