/*
 * Draws a scene in two steps: building a DrawQueue walks the active tree and sorts what it finds,
 * and Draw then plays the queue to the device. Render textures come first, each through a queue of
 * its own, so that their pictures are ready for the sprites that show them. DrawFrame and
 * Screenshot share DrawScene and differ in the target.
 */
#include "engine/draw/scene_drawing.h"

#include "engine/core/protect.h"
#include "engine/core/scene_tree.h"
#include "engine/core/view.h"
#include "engine/core/world.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"
#include "engine/draw/render_texture.h"
#include "engine/draw/texture_cache.h"
#include "platform/host.h"

namespace Engine {
namespace {

// Everything to be drawn below one node. It lives for one call, in which the tree stands still.
class DrawQueue {
 public:
  // Only the children are collected, not the root. A render texture's node can therefore be the
  // root of its own queue without meeting itself again.
  explicit DrawQueue(const Node& root) {
    for (const auto& child : root.ChildList()) Collect(*child, {});
    // The sort must be stable, or equal orders would lose their tree order.
    std::ranges::stable_sort(items, {}, [](const Item& item) { return item.scope.order; });
  }

  void Draw(Platform::Texture* target, const Rect& view, Vec2 size, Color background,
            DrawnPieces* pieces = nullptr) const {
    // These must finish before Begin below, since each of them calls Begin on the same device with
    // its own target.
    for (RenderTexture* texture : textures) {
      const SpriteRef sprite = texture->GetSprite();
      DrawQueue(texture->node())
          .Draw(&PerWorld<TextureCache>().TargetFor(*sprite), texture->View(), sprite->size(),
                texture->background);
    }
    Platform::Graphics& graphics = GetHost().graphics();
    const float alpha = background.a;
    // The background is sent with its colour multiplied by its alpha: white at alpha 0.5 goes out
    // as 0.5 in all four channels.
    graphics.Begin(target, ToRgba(background * Color{alpha, alpha, alpha, 1}));
    DrawList list(graphics, view, size);
    for (const Item& item : items) {
      list.SetScope(item.scope);
      if (pieces) list.Record(pieces, &item.drawable->node());
      Protect("drawing", [&] { item.drawable->Draw(list); });
    }
    // The last batch is still waiting in the list.
    list.Flush();
  }

 private:
  struct Item {
    Drawable* drawable;
    DrawScope scope;
  };

  // The scope is a copy, so what this node changes reaches its children but not its siblings.
  void Collect(const Node& node, DrawScope scope) {
    if (!node.IsActive() || (node.IsOneSided() && node.FacesAway())) return;
    const size_t first = items.size();
    RenderTexture* texture = nullptr;
    for (const auto& component : node.ComponentList()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
        Protect("drawing", [&] { drawable->Enclose(scope); });
        // The scope is filled in after the loop, because a later component on the same node may
        // still change it.
        items.push_back({drawable});
      } else if (!texture) {
        texture = dynamic_cast<RenderTexture*>(component.get());
      }
    }
    // Drops the node's own items and returns before its render texture or children are reached.
    if (scope.hidden) return items.resize(first);
    for (Item& item : std::span(items).subspan(first)) item.scope = scope;
    // The children belong to the texture's picture and are collected by its own queue, not this
    // one.
    if (texture) return textures.push_back(texture);
    for (const auto& child : node.ChildList()) Collect(*child, scope);
  }

  std::vector<Item> items;
  std::vector<RenderTexture*> textures;
};

}  // namespace

void DrawScene(Platform::Texture* target) {
  const View& view = PerWorld<View>();
  const Vec2 half = view.WorldSize() / 2.f;
  DrawnPieces& drawn = PerWorld<DrawnPieces>();
  // Cleared even when not recording, so that pieces of an earlier scene do not linger.
  drawn.pieces.clear();
  DrawQueue(RootNode())
      .Draw(target, {-half, half}, view.ScreenSize(), kBlack, drawn.recording ? &drawn : nullptr);
  PerWorld<TextureCache>().EndFrame();
}

void DrawFrame() {
  Platform::Graphics& graphics = GetHost().graphics();
  // Returns before the tree is walked, so without a screen neither Enclose nor Draw is called from
  // here.
  if (!graphics.HasScreen()) return;
  DrawScene(nullptr);
  graphics.Present();
}

Platform::Pixels Screenshot() {
  Platform::Graphics& graphics = GetHost().graphics();
  const glm::ivec2 size = PerWorld<View>().ScreenSize();
  const auto target = graphics.MakeTarget(size.x, size.y);
  DrawScene(target.get());
  return graphics.Read();
}

}  // namespace Engine
