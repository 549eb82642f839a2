/*
 * Draws textured triangles through an SDL renderer, into a given window or, without one, into
 * textures on a hidden window. The renderer is opened in the constructor when there is a window,
 * else on the first call that needs it, so the methods reach it through Renderer(). Begin chooses
 * and clears the target that the following DrawTriangles and Read calls work on. Textures hold the
 * renderer weakly, so they may outlive it.
 */
#include "platform/common/sdl_graphics.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <stdexcept>

#include "platform/common/picture_files.h"
#include "platform/common/triangle_splitting.h"

namespace Platform {
namespace {

constexpr int kHiddenWindowSize = 16;
// On larger triangles the software renderer's sums overflow, and it reads outside the texture.
constexpr float kLongestSoftwareSide = 256;
// 1,048,576 bytes, which a picture of 512 by 512 reaches at four bytes a pixel.
constexpr int kLargeBlockBytes = 1 << 20;

// SDL_GetError gives the latest error, so this has to follow the failed call before any other SDL
// call.
[[noreturn]] void Fail(std::string_view action) {
  throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

class SdlTexture final : public Texture {
 public:
  SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, SDL_TextureAccess access, int width,
             int height)
      : renderer(renderer),
        handle(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height)) {
    if (!handle) Fail("make a texture");
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  }

  // Once the renderer is gone the handle dangles, and destroying it again would touch freed
  // memory.
  ~SdlTexture() override {
    // A renderer takes its textures with it.
    if (!renderer.expired()) SDL_DestroyTexture(handle);
  }

  void Write(int x, int y, const Pixels& pixels) override {
    const SDL_Rect area{x, y, pixels.width, pixels.height};
    // The pitch is the length of one row in bytes; the rows lie without gaps between them.
    SDL_UpdateTexture(handle, &area, pixels.data.data(), pixels.width * sizeof(Rgba));
  }

  // The cast is unchecked: the texture must be one that SdlGraphics made. Null stays null, which
  // means the window to Begin and plain colour to DrawTriangles.
  static SDL_Texture* HandleOf(const Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->handle : nullptr;
  }

 private:
  std::weak_ptr<SDL_Renderer> renderer;
  SDL_Texture* handle;
};

SDL_BlendMode ToSdl(Blend blend) {
  switch (blend) {
    case Blend::kOpaque:
      return SDL_BLENDMODE_NONE;
    case Blend::kAlpha:
      return SDL_BLENDMODE_BLEND;
    case Blend::kAdditive:
      return SDL_BLENDMODE_ADD;
    case Blend::kPremultiplied:
      break;
  }
  // The source is added whole, since its colour is already multiplied by its alpha, and the target
  // is dimmed by what the source covers. A colour of 128 with alpha 128 over 200 gives 128 + 200 *
  // 127 / 255, about 228.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Without indices, every three vertices are a triangle.
void SendTriangles(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
  // An empty span has no front to take addresses from.
  if (vertices.empty()) return;
  const Vertex& first = vertices.front();
  // SDL takes positions, colours and texture coordinates as separate arrays; a stride of one whole
  // Vertex lets all three be read in place from the same array.
  SDL_RenderGeometryRaw(renderer, texture, &first.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                        sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

// Pictures and the driver's copies of them are large and come and go. Once the first is freed, the
// C library would keep such blocks in its heap, where the gaps they leave are seldom given back:
// resident memory then grows for hours. A fixed threshold returns each to the system when it goes.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Window* window) : has_screen(window != nullptr) {
  if (window) OpenRenderer(window);
}

SdlGraphics::~SdlGraphics() {
  // The renderer draws on the window, so it goes first. A window that was handed in is left to its
  // owner.
  renderer.reset();
  if (!hidden_window) return;
  SDL_DestroyWindow(hidden_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Renderer* SdlGraphics::Renderer() {
  if (renderer) return renderer.get();
  if (!hidden_window) {
    // SDL would otherwise install its own handlers for SIGINT and SIGTERM. Both hints must be set
    // before the video subsystem starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start off-screen video");
    hidden_window =
        SDL_CreateWindow("", 0, 0, kHiddenWindowSize, kHiddenWindowSize, SDL_WINDOW_HIDDEN);
    if (!hidden_window) Fail("make an off-screen window");
  }
  OpenRenderer(hidden_window);
  return renderer.get();
}

// Sets `renderer` and `is_software` together, or throws and leaves both as they were.
void SdlGraphics::OpenRenderer(SDL_Window* window) {
  ReturnLargeBlocksWhenFreed();
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL tries OpenGL first and its software renderer last.
  SDL_Renderer* made = SDL_CreateRenderer(window, -1, has_screen ? SDL_RENDERER_PRESENTVSYNC : 0);
  // The second try names the software renderer outright and drops the wait for the screen's
  // refresh, which may be what the first one failed on.
  if (!made) made = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!made) Fail("start a renderer");
  // The shared pointer carries SDL's own destroy function, and its count is what tells a texture
  // whether the renderer still lives.
  renderer.reset(made, SDL_DestroyRenderer);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(made, &info);
  // Asked of the renderer itself, because the first try may also have ended with software.
  is_software = info.flags & SDL_RENDERER_SOFTWARE;
}

std::unique_ptr<Texture> SdlGraphics::MakeTexture(const Pixels& pixels) {
  // Called for its effect: without a window, `renderer` may still be empty here.
  Renderer();
  auto texture =
      std::make_unique<SdlTexture>(renderer, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  texture->Write(0, 0, pixels);
  return texture;
}

std::unique_ptr<Texture> SdlGraphics::MakeTarget(int width, int height) {
  Renderer();
  return std::make_unique<SdlTexture>(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
}

void SdlGraphics::Begin(Texture* target, Rgba background) {
  if (SDL_SetRenderTarget(Renderer(), SdlTexture::HandleOf(target)) != 0) Fail("choose a target");
  SDL_SetRenderDrawColor(Renderer(), background.r, background.g, background.b, background.a);
  SDL_RenderClear(Renderer());
}

void SdlGraphics::DrawTriangles(const Texture* texture, Blend blend,
                                std::span<const Vertex> vertices, std::span<const int> indices) {
  // SendTriangles would take missing indices to mean that the vertices are triangles in sequence,
  // and draw them.
  if (indices.empty()) return;
  SDL_Texture* handle = SdlTexture::HandleOf(texture);
  // SDL keeps the blend mode on the renderer for plain triangles and on the texture for textured
  // ones.
  if (!handle) {
    SDL_SetRenderDrawBlendMode(Renderer(), ToSdl(blend));
  } else if (SDL_SetTextureBlendMode(handle, ToSdl(blend)) != 0) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);  // the software path has no custom modes
  }
  if (is_software) {
    // The split triangles come as a plain run of vertices, three to each, so no indices go with
    // them.
    SendTriangles(Renderer(), handle, SplitTriangles(vertices, indices, kLongestSoftwareSide), {});
  } else {
    SendTriangles(Renderer(), handle, vertices, indices);
  }
}

// Size and pixels are those of the current target, so this must come after its drawing and before
// the next Begin.
Pixels SdlGraphics::Read() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(Renderer(), &width, &height);
  Pixels pixels(width, height);
  if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                           width * sizeof(Rgba)) != 0) {
    Fail("read the picture back");
  }
  return pixels;
}

void SdlGraphics::Present() { SDL_RenderPresent(Renderer()); }

// Decoding and encoding need no renderer, so they work without starting video.
std::optional<Pixels> SdlGraphics::Decode(std::string_view file) const {
  return PictureFiles::Decode(file);
}

std::string SdlGraphics::EncodePng(const Pixels& pixels) const {
  return PictureFiles::EncodePng(pixels);
}

std::string SdlGraphics::EncodeJpeg(const Pixels& pixels, int quality) const {
  return PictureFiles::EncodeJpeg(pixels, quality);
}

}  // namespace Platform
