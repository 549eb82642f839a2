#pragma once

#include "platform/pixels.h"

// What is done to a picture on its way to becoming a texture.
namespace Engine::PixelFilters {

inline float Luminance(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

bool IsOpaque(const Platform::Pixels& pixels);
// Whether anything shows in the outermost rows and columns.
bool TouchesEdge(const Platform::Pixels& pixels);

Platform::Pixels Halved(const Platform::Pixels& pixels);
// With one transparent pixel added all round.
Platform::Pixels Padded(const Platform::Pixels& pixels);
void Gray(Platform::Pixels& pixels);

// Gives transparent pixels the colour of their visible neighbours. Filtering mixes the two, and
// would otherwise draw a dark fringe round every shape.
void Bleed(Platform::Pixels& pixels);

}  // namespace Engine::PixelFilters
