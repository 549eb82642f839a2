// A backdrop and 100 turned cards at 1080p, drawn by the engine and by bare SDL calls in turn. The
// aim is a ratio of at most 1.3. Times are the CPU's over all threads, which is what a frame costs
// where OpenGL runs on the CPU; with a graphics card they are the cost of sending it.

#include <ctime>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "engine/core/view.h"
#include "engine/draw/scene_drawing.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "platform/headless/headless_host.h"

namespace Engine {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kCards = 100;
constexpr int kCardKinds = 4;

// One picture, as the engine and as bare SDL hold it.
struct Picture {
  Picture(SDL_Renderer* renderer, const Platform::Pixels& pixels, SDL_BlendMode blend)
      : sprite(Sprite::FromPixels(pixels)),
        texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  pixels.width, pixels.height)) {
    SDL_UpdateTexture(texture, nullptr, pixels.data.data(), pixels.width * sizeof(Platform::Rgba));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, blend);
  }

  SpriteRef sprite;
  SDL_Texture* texture;  // goes with the renderer
};

struct Quad {
  SDL_Texture* texture;
  std::array<SDL_Vertex, 4> corners;
};

// Adds the picture to the scene, and returns the quad that it covers.
Quad Place(const Picture& picture, Vec2 position, float angle) {
  const Ref<Node> node = Node::Create("picture");
  node->SetLocalPosition(position);
  node->SetLocalRotation(angle);
  node->Add<SpriteRenderer>()->sprite = picture.sprite;
  const auto corner = [&](float u, float v) {
    const Vec2 local = picture.sprite->Bounds().Size() * Vec2(u - 0.5f, 0.5f - v);
    const Vec2 pixel = PerWorld<View>().WorldToScreen(node->LocalToWorld(local));
    return SDL_Vertex{{pixel.x, pixel.y}, {255, 255, 255, 255}, {u, v}};
  };
  return {picture.texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}};
}

std::vector<Quad> BuildTable(SDL_Renderer* renderer) {
  const Picture backdrop(renderer, {kWidth, kHeight, {90, 180, 240, 255}}, SDL_BLENDMODE_NONE);
  std::vector<Picture> cards;
  for (uint8_t kind = 0; kind < kCardKinds; ++kind) {
    cards.emplace_back(renderer, Platform::Pixels(150, 210, {255, 240, kind, 250}),
                       SDL_BLENDMODE_BLEND);
  }
  std::vector<Quad> quads{Place(backdrop, {0, 0}, 0)};
  for (int i = 0; i < kCards; ++i) {
    const int column = i % 20, row = i / 20;
    const Vec2 position(column * 0.8f - 7.6f, row * 1.8f - 3.6f);
    quads.push_back(Place(cards[i % kCardKinds], position, 5 + i * 7));
  }
  return quads;
}

template <class Draw>
double MillisecondsFor(SDL_Renderer* renderer, Draw draw) {
  const std::clock_t start = std::clock();
  draw();
  // Reading a pixel waits until the device has really drawn.
  const SDL_Rect corner{0, 0, 1, 1};
  Platform::Rgba pixel;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
  return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

void BackdropAndTurnedCards(benchmark::State& state) {
  Platform::HeadlessHost host;
  const FrameLoop loop(host);
  SDL_Renderer* renderer = host.graphics().Renderer();
  const auto target = host.graphics().MakeTarget(kWidth, kHeight);
  const std::vector<Quad> quads = BuildTable(renderer);

  const auto by_engine = [&] { DrawScene(target.get()); };
  const auto by_hand = [&] {
    constexpr std::array kIndices{0, 1, 2, 0, 2, 3};
    SDL_RenderClear(renderer);
    for (const auto& [texture, corners] : quads) {
      SDL_RenderGeometry(renderer, texture, corners.data(), corners.size(), kIndices.data(),
                         kIndices.size());
    }
  };
  MillisecondsFor(renderer, by_engine);  // makes the textures and chooses the target
  MillisecondsFor(renderer, by_hand);

  double engine = 0;
  double bare = 0;
  for (auto _ : state) {
    engine += MillisecondsFor(renderer, by_engine);
    bare += MillisecondsFor(renderer, by_hand);
  }
  state.counters["engine_ms"] = engine / state.iterations();
  state.counters["bare_ms"] = bare / state.iterations();
  state.counters["ratio"] = engine / bare;
}
BENCHMARK(BackdropAndTurnedCards)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
