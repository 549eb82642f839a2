#pragma once

#include <string_view>

namespace Platform {

// How many seconds an MP3 file plays, found from its frame headers without decoding any sound.
// 0 when the bytes are something else.
double Mp3Length(std::string_view bytes);

}  // namespace Platform
