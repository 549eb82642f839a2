#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pixels.h"

// PNG and JPEG files, to and from memory.
namespace Platform::PictureFiles {

std::optional<Pixels> Decode(std::string_view file);
std::string EncodePng(const Pixels& pixels);
std::string EncodeJpeg(const Pixels& pixels, int quality);

}  // namespace Platform::PictureFiles
