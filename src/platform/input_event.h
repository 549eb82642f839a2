#pragma once

#include <string>

namespace Platform {

// The keys that mean something besides the text they type.
enum class Key {
  kNone,
  kEscape,
  kEnter,
  kTab,
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kSpace,
  kCopy,
  kCut,
  kPaste,
  kSelectAll
};

// Something that the player did to the window. The type says which other fields are filled.
struct InputEvent {
  enum class Type {
    kPointerDown,  // x, y, pointer
    kPointerMove,  // x, y, pointer; the mouse also moves while it is up
    kPointerUp,    // x, y, pointer
    kWheel,        // x, y, wheel_x, wheel_y
    kKeyDown,      // key, repeat
    kKeyUp,        // key
    kText,         // text
    kFocusGained,
    kFocusLost,
    kMinimised,
    kRestored,
    kExposed,  // some of the window is drawn again: it is in sight
    kResized,
    kClose,
  };

  Type type;
  // In pixels from the window's top left corner, y down.
  float x = 0;
  float y = 0;
  // 0 for the mouse and the first finger; further fingers count up.
  int pointer = 0;
  // In notches; positive is to the right and away from the player.
  float wheel_x = 0;
  float wheel_y = 0;
  Key key = Key::kNone;
  bool repeat = false;
  std::string text;
};

}  // namespace Platform
