/*
 * Passes a card's order on to the renderer, canvas or sprite mask of the part's own node.
 */
#include "solitaire/pokers/card_layers.h"

#include "engine/draw/renderer.h"
#include "engine/draw/sprite_mask.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace Quindle {

constexpr int kMaskedOrders = 5;

REGISTER_COMPONENT(PokerLayer);
REGISTER_COMPONENT(CanvasLayer);
REGISTER_COMPONENT(MaskLayer);

void PokerLayer::Bind(Fields& fields) { fields("offset", offset_zIndex); }

void PokerLayer::UpdateLayer(int z_index) {
  // Kept once found; while there is none, each call looks again.
  if (!_renderer) _renderer = node().Get<Renderer>();
  if (_renderer) _renderer->sorting_order = z_index + offset_zIndex;
}

void CanvasLayer::Bind(Fields& fields) { fields("offset", offset_zIndex); }

void CanvasLayer::UpdateLayer(int z_index) {
  if (const auto canvas = node().Get<Canvas>()) canvas->order = z_index + offset_zIndex;
}

void MaskLayer::UpdateLayer(int z_index) {
  if (const auto mask = node().Get<SpriteMask>()) {
    // A card at order 40 gets a mask range with the bounds 40 and 45.
    mask->SetSortingRange(z_index, z_index + kMaskedOrders);
  }
}

}  // namespace Quindle
