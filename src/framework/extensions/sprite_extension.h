#pragma once

#include <string_view>

#include "engine/draw/sprite.h"
#include "framework/lumbrix.h"

namespace Engine {
class SpriteRenderer;
}

// Pictures made at run time, such as downloaded ones. A texture here is a picture's pixels.
namespace Lumbrix::SpriteExtension {

using Texture = Platform::Pixels;

// From the bytes of a PNG or JPEG file. Anything else gives an empty texture and a null sprite.
Texture ToTexture(std::string_view buffer);
SpriteRef ToSprite(std::string_view buffer);
SpriteRef ToSprite(Texture source);
// On a new node of its own.
Ref<SpriteRenderer> ToRenderer(SpriteRef sprite);

// Copies `source` into the middle of `dest`, fully opaque.
Texture& WriteTo(const Texture& source, Texture& dest);

// A smaller copy that skips pixels at whole steps; never larger than the source.
Texture GetThumbnails(const Texture& source, int width, int height);
Texture GetThumbnails(const Texture& source, int scale);
SpriteRef GetThumbnails(const Sprite& source, int width, int height);
SpriteRef GetThumbnails(const Sprite& source, int scale);

// The source shrunk by a whole factor into the middle of a white picture of this size.
Texture GetCut(const Texture& source, int width, int height);
SpriteRef GetCut(const Sprite& source, int width, int height);

}  // namespace Lumbrix::SpriteExtension
