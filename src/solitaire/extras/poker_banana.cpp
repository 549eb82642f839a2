/*
 * Passes a banana from its card to the groundhog with the same identifier. Attack returns false
 * either way, so the tap goes on to the card.
 */
#include "solitaire/extras/poker_banana.h"

#include "engine/core/component_registry.h"
#include "framework/extensions/sprite_renderer_extension.h"
#include "solitaire/pokers/groundhog_poker.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {

REGISTER_COMPONENT(PokerBanana);

bool PokerBanana::Attack() {
  if (CardMatches()) Eating();
  return false;
}

void PokerBanana::Eating() {
  for (const auto& groundhog : AllOfKind<GroundhogPoker>(solitaire_board().desk_pokers)) {
    if (groundhog->card_config.identifier == identifier) return groundhog->EatBanana(*this);
  }
}

void PokerBanana::Undo() { Rest(poker->sorting_order); }

// Resets place, turn, size and fade together, so undo gets a whole banana whatever its flight had
// changed.
void PokerBanana::Rest(int sorting_order) {
  node().SetLocalPosition({0, 0});
  node().SetLocalRotation(0.f);
  node().SetLocalScale(1.f);
  SpriteRendererExtension::SetFade(node(), 1);
  UpdateZIndex(sorting_order);
}

}  // namespace Quindle
