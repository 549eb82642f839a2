#pragma once

#include "tools/pack/source_file.h"

namespace Pack {

// A tune in ABC notation as an MP3, with the silence at its ends trimmed. Lines of these forms
// steer the rendering:
//   %%quindle loop           lasts exactly as long as the music, and joins its own start cleanly
//   %%quindle sox EFFECTS    applies these effects
//   %%quindle gain -6        sets the loudest peak, in dB; -3 by default
std::string RenderTune(const SourceFile& abc);

// A sox recipe as an MP3. Each line gives the effects that make one layer out of silence, and "#"
// starts a comment. The layers are mixed and normalised, and then a line "mix: EFFECTS" is applied.
std::string RenderNoise(const SourceFile& recipe);

}  // namespace Pack
