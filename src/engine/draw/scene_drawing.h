#pragma once

#include "platform/graphics.h"

namespace Engine {

// Draws the scene tree and shows it. Does nothing where there is no screen.
void DrawFrame();

// The scene tree as it would be shown now, with or without a screen.
Platform::Pixels Screenshot();

// Draws the scene tree into a target of the view's size, or onto the screen when that is null.
void DrawScene(Platform::Texture* target);

}  // namespace Engine
