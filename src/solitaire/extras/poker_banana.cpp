#include "solitaire/extras/poker_banana.h"

#include "engine/core/component_registry.h"
#include "framework/extensions/sprite_renderer_extension.h"
#include "solitaire/pokers/poker.h"

namespace Quindle {

REGISTER_COMPONENT(PokerBanana);

bool PokerBanana::Attack() {
  if (CardMatches()) Eating();
  return false;
}

void PokerBanana::Undo() {
  node().SetLocalPosition({0, 0});
  node().SetLocalRotation(0.f);
  node().SetLocalScale(1.f);
  SpriteRendererExtension::SetFade(node(), 1);
  UpdateZIndex(poker->sorting_order);
}

}  // namespace Quindle
