#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/pixels.h"

namespace Platform {

// A picture held by the graphics device, released when this object goes.
class Texture {
 public:
  virtual ~Texture() = default;

  // Replaces the part whose top left corner is (x, y).
  virtual void Write(int x, int y, const Pixels& pixels) = 0;
};

enum class Blend {
  kOpaque,
  kAlpha,
  kAdditive,
  kPremultiplied,  // for what was drawn into a target
};

// Positions are pixels and texture coordinates 0..1, both from the top left.
struct Vertex {
  float x = 0;
  float y = 0;
  Rgba color;
  float u = 0;
  float v = 0;
};

// Draws textured triangles to the screen or into a texture, and reads and writes picture files.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // False when nobody is looking, so that frames need not be drawn. Targets work either way.
  virtual bool HasScreen() const = 0;

  virtual std::unique_ptr<Texture> MakeTexture(const Pixels& pixels) = 0;
  virtual std::unique_ptr<Texture> MakeTarget(int width, int height) = 0;

  // Clears `target`, or the screen when it is null, and sends all that follows to it.
  virtual void Begin(Texture* target, Rgba background) = 0;
  virtual void DrawTriangles(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
  // What has been drawn since Begin.
  virtual Pixels Read() = 0;
  virtual void Present() = 0;

  // Takes PNG and JPEG; gives nothing for damaged or absurdly large pictures.
  virtual std::optional<Pixels> Decode(std::string_view file) const = 0;
  virtual std::string EncodePng(const Pixels& pixels) const = 0;
  virtual std::string EncodeJpeg(const Pixels& pixels, int quality) const = 0;
};

}  // namespace Platform
