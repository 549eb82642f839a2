/*
 * Takes the coin off its card and sends coins flying when a matching card is tapped; the tap still
 * plays the card.
 */
#include "solitaire/extras/poker_coin.h"

#include "engine/core/component_registry.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/reward_system.h"

namespace Quindle {

constexpr int kFlyingCoins = 4;

REGISTER_COMPONENT(PokerCoin);

bool PokerCoin::Attack() {
  if (CardMatches()) Eating();
  return false;
}

void PokerCoin::Eating() {
  node().SetActive(false);
  // Calls DestroyExtra directly instead of LeaveCard, so no undo record is made.
  poker->DestroyExtra(*this);
  MyAudioHelper::PlaySound("game_coin_card");
  if (const Ref<Node> icon = solitaire_board().reward_system->CoinIcon()) {
    MyEffectHelper::FlyCoins3D(kFlyingCoins, node().WorldPosition(), icon, {});
  }
}

}  // namespace Quindle
