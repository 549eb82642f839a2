/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, using SDL_image on memory alone. Decoding
 * picks the format by the content, checks a PNG's chunks before the decoder sees them, then
 * converts and copies the picture row by row. Encoding wraps the caller's pixels in a surface and
 * hands it to a save function, which writes through a small stream that appends to a string. Input
 * that cannot be decoded gives nothing, while a failed encoding throws.
 */
#include "platform/common/picture_files.h"

#include <SDL_image.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace Platform::PictureFiles {
namespace {

// Larger pictures do not fit in a texture on every device.
constexpr int kLargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The decoder does not notice the end of its input, and would read the last bytes again for ever.
// It also makes room for the picture before its size can be refused.
bool IsWholePng(std::string_view file) {
  constexpr size_t kSignature = 8;
  constexpr size_t kWord = 4;
  constexpr size_t kChunkFrame = 3 * kWord;  // length, type and checksum
  const auto word = [file](size_t at) {
    size_t number = 0;
    // PNG numbers are big-endian: the bytes 0, 0, 1, 0 make 256. Going through unsigned char keeps
    // bytes from 0x80 up from turning negative.
    for (const unsigned char byte : file.substr(at, kWord)) number = number << 8 | byte;
    return number;
  };
  // Steps from chunk to chunk by the stated length. The header at 8 holds 13 bytes, so the next
  // chunk is at 8 + 12 + 13 = 33. Each step is at least 12, so the walk ends even when lengths are
  // 0, and a length past the end stops it without finding IEND.
  for (size_t at = kSignature; at + kChunkFrame <= file.size(); at += kChunkFrame + word(at)) {
    const std::string_view type = file.substr(at + kWord, kWord);
    const size_t data = at + 2 * kWord;
    // Width and height are the first two words of the header's data.
    if (type == "IHDR" && std::max(word(data), word(data + kWord)) > kLargestSide) return false;
    if (type == "IEND") return true;
  }
  return false;
}

Surface Load(std::string_view file) {
  // The stream reads the caller's bytes in place, so they must stay alive until the load is done.
  // The surface that comes back has its own pixels.
  const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  // Pictures also come from the network, so the library's other decoders stay out of reach.
  if (stream && IMG_isPNG(stream.get()) && IsWholePng(file)) {
    return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
  }
  if (stream && IMG_isJPG(stream.get())) return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
  return {nullptr, SDL_FreeSurface};
}

std::string Encode(const Pixels& pixels, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  // The surface borrows the pixels rather than copying them, so they must outlive it. The
  // const_cast is there because SDL takes a plain pointer.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Rgba*>(pixels.data.data()), pixels.width, pixels.height, 32,
                            pixels.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string file;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &file;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    // The stream's private slot carries the string, as a lambda without captures is what fits
    // SDL's function pointer.
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Whatever offset is asked for, the answer is the current length, which is the position of a
  // stream that can only append.
  sink.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  if (!surface || save(surface.get(), &sink) != 0) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
  }
  return file;
}

}  // namespace

std::optional<Pixels> Decode(std::string_view file) {
  Surface surface = Load(file);
  // This limit covers JPEGs too, whose size is first looked at here.
  if (!surface || std::max(surface->w, surface->h) > kLargestSide) return std::nullopt;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
  }
  Pixels pixels(surface->w, surface->h);
  for (int y = 0; y < pixels.height; ++y) {
    // Rows are copied one at a time because the pitch, the bytes from one row to the next, can
    // include padding after the pixels.
    const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
    SDL_memcpy(&pixels.At(0, y), row, pixels.width * sizeof(Rgba));
  }
  return pixels;
}

std::string EncodePng(const Pixels& pixels) {
  // The 0 tells the library not to close the sink, which lives on the stack of Encode and has no
  // close function.
  return Encode(pixels,
                [](SDL_Surface* image, SDL_RWops* sink) { return IMG_SavePNG_RW(image, sink, 0); });
}

std::string EncodeJpeg(const Pixels& pixels, int quality) {
  return Encode(pixels, [quality](SDL_Surface* image, SDL_RWops* sink) {
    return IMG_SaveJPG_RW(image, sink, 0, quality);
  });
}

}  // namespace Platform::PictureFiles
