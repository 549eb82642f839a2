#pragma once

#include <string_view>

namespace Pack {

// How many seconds the music in a MIDI file lasts, closing rests included, to a whole quaver.
// Throws when the file is cut short.
double MidiLength(std::string_view midi);

}  // namespace Pack
