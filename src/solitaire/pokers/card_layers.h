// The parts that keep everything on a card drawn together, above the cards under it. Each acts on
// its own node, and does nothing when that lacks the component it looks for.
#pragma once

#include "framework/lumbrix.h"
#include "solitaire/pokers/card_parts.h"

namespace Engine {
class Renderer;
}

namespace Quindle {

// Puts a renderer, and the renderers below it that have no order of their own, at the card's order
// plus an offset.
class PokerLayer final : public Component, public ILayerReceiver {
 public:
  void Bind(Fields& fields) override;
  void UpdateLayer(int z_index) override;

 private:
  Ref<Renderer> _renderer;
  int offset_zIndex = 0;
};

// The same for a canvas.
class CanvasLayer final : public Component, public ILayerReceiver {
 public:
  void Bind(Fields& fields) override;
  void UpdateLayer(int z_index) override;

 private:
  int offset_zIndex = 0;
};

// Makes a sprite mask cover this card's parts only.
class MaskLayer final : public Component, public ILayerReceiver {
 public:
  void UpdateLayer(int z_index) override;
};

}  // namespace Quindle
