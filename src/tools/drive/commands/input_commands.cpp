// What a player can do with pointer and keyboard.

#include "engine/core/view.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using Platform::InputEvent;
using Platform::Key;

Vec2 Target(Arguments& arguments) {
  // A node may well be named "3", so it takes two numbers to make a point.
  Arguments ahead = arguments;
  // This looks ahead on a copy: Word takes the first number off, then AtNumber looks at what
  // follows. "3 4" is a point, while "3" alone is a node's name. The real arguments are untouched,
  // so either branch reads from the start.
  const bool is_point = ahead.AtNumber() && (ahead.Word(), ahead.AtNumber());
  return is_point ? arguments.CanvasPoint() : CenterOf(FindNode(arguments.Word()));
}

void Tap(Driver& driver, Arguments& arguments) { driver.Tap(Target(arguments)); }
DRIVE_COMMAND(Tap, "tap", "PATH | X Y: taps the centre of a node, or a canvas point");

void Drag(Driver& driver, Arguments& arguments) {
  // The start needs a statement of its own. C++ does not fix the order in which the arguments of a
  // call are evaluated, so two Target calls inside Drag could swap the two ends.
  const Vec2 from = Target(arguments);
  driver.Drag(from, Target(arguments));
}
DRIVE_COMMAND(Drag, "drag", "X Y X Y: drags from one canvas point (or PATH) to another");

void Wheel(Driver& driver, Arguments& arguments) {
  const float notches = arguments.Number();
  // Window events are in screen pixels, while Target gives world units as Tap and Drag take them.
  const Vec2 pixel = PerWorld<View>().WorldToScreen(Target(arguments));
  driver.host().window().Push(
      {.type = InputEvent::Type::kWheel, .x = pixel.x, .y = pixel.y, .wheel_y = notches});
  // The event only waits in the window until a frame runs, so one is run before the next command.
  driver.Step();
}
DRIVE_COMMAND(Wheel, "wheel", "NOTCHES PATH | NOTCHES X Y: turns the mouse wheel there");

void Type(Driver& driver, Arguments& arguments) {
  Platform::HeadlessWindow& window = driver.host().window();
  // Fails early, as text typed while no field is being edited would otherwise be lost without a
  // word.
  if (!window.TakesTextInput()) throw Failure("nothing takes text");
  window.Push({.type = InputEvent::Type::kText, .text = arguments.Text()});
  driver.Step();
}
DRIVE_COMMAND(Type, "type", "TEXT: types the rest of the line");

void PressKey(Driver& driver, Arguments& arguments) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"enter", Key::kEnter},         {"space", Key::kSpace},         {"escape", Key::kEscape},
      {"backspace", Key::kBackspace}, {"left", Key::kLeft},           {"right", Key::kRight},
      {"paste", Key::kPaste},         {"select-all", Key::kSelectAll}};
  for (const auto& [name, key] : kKeys) {
    // The first name that matches is pressed and ends the command. An unknown word falls out of
    // the loop and fails with no key pressed.
    if (arguments.Take(name)) return driver.Press(key);
  }
  throw Failure("unknown key");
}
DRIVE_COMMAND(PressKey, "key",
              "enter | space | escape | backspace | left | right | paste | select-all: presses it");

void Back(Driver& driver, Arguments&) { driver.Press(Key::kEscape); }
DRIVE_COMMAND(Back, "back", ": presses the back key");

}  // namespace
}  // namespace Drive
