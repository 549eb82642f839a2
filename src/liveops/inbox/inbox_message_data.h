#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "framework/lumbrix.h"

namespace Quindle {

class InboxMessageUI;

// One button of an inbox row.
struct ButtonConfig {
  std::string template_name = "btn_green_normal";
  std::string label;  // empty keeps the template's text
  std::function<void(InboxMessageUI& row)> on_click;
  Vec3 local_position{0};
};

// What one row of the inbox shows. With neither kind of icon it keeps its template's.
struct InboxMessageData {
  std::string icon;       // a sprite's name, without the extension
  SpriteRef icon_sprite;  // shown instead
  std::string description;
  std::vector<ButtonConfig> buttons;
};

}  // namespace Quindle
