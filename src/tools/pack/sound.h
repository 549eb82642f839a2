#pragma once

#include "tools/pack/source_file.h"

namespace Pack {

// A tune in ABC notation as an MP3, with the silence at its ends trimmed. Lines of these forms
// steer the rendering:
//   %%quindle loop           lasts exactly as long as the music, and joins its own start cleanly
//   %%quindle sox EFFECTS    applies these effects
// A loop is music and is levelled as such; any other tune is an effect. See docs/audio.md.
std::string RenderTune(const SourceFile& abc);

// A sox recipe as an MP3 effect. Each line gives the effects that make one layer out of silence,
// and "#" starts a comment. The layers are mixed and normalised, then a line "mix: EFFECTS" is
// applied, and the result is levelled.
std::string RenderNoise(const SourceFile& recipe);

}  // namespace Pack
