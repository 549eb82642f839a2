#pragma once

#include "tools/pack/source_file.h"

namespace Pack {

// An SVG as a PNG: as many pixels as its width and height say, times its data-scale.
std::string RenderPicture(const SourceFile& svg);

// What the engine needs to know besides the pixels, from the attributes of the SVG's root:
// {"size": [width, height], "border": [left, top, right, bottom], "pivot": [x, y]}.
std::string SpriteMeta(const SourceFile& svg);

}  // namespace Pack
