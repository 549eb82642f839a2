/*
 * Translates one SDL event at a time into at most one input event, and drops whatever has no
 * counterpart. Mouse positions are scaled by the density and touches by the window's size, so both
 * come out in pixels. The one state kept between calls is which finger holds which pointer number,
 * so a touch has to be followed from down to up through the same object.
 */
#include "platform/desktop/sdl_input.h"

#include <algorithm>

#include <SDL.h>

namespace Platform {
namespace {

using Type = InputEvent::Type;

Key ShortcutOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_a:
      return Key::kSelectAll;
    case SDLK_c:
      return Key::kCopy;
    case SDLK_v:
      return Key::kPaste;
    case SDLK_x:
      return Key::kCut;
    default:
      return Key::kNone;
  }
}

// Keys with a meaning of their own are matched first, so Ctrl with Left is still kLeft; Ctrl
// matters just for what is left over.
Key KeyOf(SDL_Keysym key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_TAB:
      return Key::kTab;
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_SPACE:
      return Key::kSpace;
    default:
      return key.mod & KMOD_CTRL ? ShortcutOf(key.sym) : Key::kNone;
  }
}

std::optional<InputEvent> Keystroke(const SDL_KeyboardEvent& event, Type type) {
  const Key key = KeyOf(event.keysym);
  // A plain letter ends here; what it types arrives separately as SDL_TEXTINPUT.
  if (key == Key::kNone) return std::nullopt;
  return InputEvent{.type = type, .key = key, .repeat = event.repeat != 0};
}

std::optional<InputEvent> Click(const SDL_MouseButtonEvent& event, Type type, float density) {
  if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
  // At a density of 2, a click at 100 in desktop units lands on pixel 200.
  return InputEvent{type, event.x * density, event.y * density};
}

// The position is scaled to pixels, but the wheel's own movement is passed on as SDL gives it.
InputEvent Wheel(const SDL_MouseWheelEvent& event, float density) {
  return {.type = Type::kWheel,
          .x = event.mouseX * density,
          .y = event.mouseY * density,
          .wheel_x = event.preciseX,
          .wheel_y = event.preciseY};
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, PixelSize size,
                                              float density) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return Click(event.button, Type::kPointerDown, density);
    case SDL_MOUSEBUTTONUP:
      return Click(event.button, Type::kPointerUp, density);
    case SDL_MOUSEMOTION:
      return InputEvent{Type::kPointerMove, event.motion.x * density, event.motion.y * density};
    case SDL_MOUSEWHEEL:
      return Wheel(event.wheel, density);
    case SDL_FINGERDOWN:
      return Touch(event.tfinger, Type::kPointerDown, size);
    case SDL_FINGERMOTION:
      return Touch(event.tfinger, Type::kPointerMove, size);
    case SDL_FINGERUP:
      return Touch(event.tfinger, Type::kPointerUp, size);
    case SDL_KEYDOWN:
      return Keystroke(event.key, Type::kKeyDown);
    case SDL_KEYUP:
      return Keystroke(event.key, Type::kKeyUp);
    case SDL_TEXTINPUT:
      return InputEvent{.type = Type::kText, .text = event.text.text};
    case SDL_QUIT:
      return InputEvent{Type::kClose};
    default:
      return std::nullopt;
  }
}

// SDL's finger ids are arbitrary, so each finger is given the lowest free number and keeps it
// until it is lifted. With fingers 0 and 1 down, lifting 0 and touching again gives 0 once more,
// while the other stays 1.
InputEvent SdlInput::Touch(const SDL_TouchFingerEvent& touch, Type type, PixelSize size) {
  const auto known = std::ranges::find_if(
      fingers, [&](const auto& entry) { return entry.second == touch.fingerId; });
  int pointer = 0;
  if (known != fingers.end()) {
    pointer = known->first;
  } else {
    while (!fingers.emplace(pointer, touch.fingerId).second) ++pointer;
  }
  // Frees the number for the next finger; this event still carries it.
  if (type == Type::kPointerUp) fingers.erase(pointer);
  // SDL gives touches as a share of the window, from 0 to 1: 0.5 in a window 1920 wide is pixel
  // 960.
  return {type, touch.x * size.width, touch.y * size.height, pointer};
}

}  // namespace Platform
