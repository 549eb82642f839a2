#pragma once

#include "platform/graphics.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Platform {

// Graphics on SDL's 2D renderer: OpenGL where there is one, else SDL's much slower software path.
class SdlGraphics final : public Graphics {
 public:
  // The window must outlive this object. Without one it draws into targets only, and touches no
  // device until the first texture is asked for. Throws when no renderer can be had.
  explicit SdlGraphics(SDL_Window* window = nullptr);
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;
  ~SdlGraphics() override;

  bool HasScreen() const override { return has_screen; }
  std::unique_ptr<Texture> MakeTexture(const Pixels& pixels) override;
  std::unique_ptr<Texture> MakeTarget(int width, int height) override;
  void Begin(Texture* target, Rgba background) override;
  void DrawTriangles(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                     std::span<const int> indices) override;
  Pixels Read() override;
  void Present() override;
  std::optional<Pixels> Decode(std::string_view file) const override;
  std::string EncodePng(const Pixels& pixels) const override;
  std::string EncodeJpeg(const Pixels& pixels, int quality) const override;

  SDL_Renderer* Renderer();

 private:
  void OpenRenderer(SDL_Window* window);

  bool has_screen = false;
  bool is_software = false;
  SDL_Window* hidden_window = nullptr;
  std::shared_ptr<SDL_Renderer> renderer;
};

}  // namespace Platform
