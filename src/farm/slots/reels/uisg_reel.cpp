/*
 * Moves a reel by sliding its node down and, after each full step, lifting it back while the
 * symbols change slots, so that a short strip looks endless. Spin starts it, and OnUpdate then
 * picks Run, Settle or Damp for each frame. Spin clears the stop flag, so Stop must come after it,
 * and the final values must be in place before Settle reads them.
 */
#include "farm/slots/reels/uisg_reel.h"

#include <algorithm>

#include "farm/slots/reels/be_object_pool.h"
#include "farm/slots/reels/slot_game.h"
#include "platform/host.h"
#include "platform/random.h"

namespace Tumbrelle {

// A long frame must not throw the strip out of its window.
constexpr float kLongestStep = 0.1f;

REGISTER_COMPONENT(UISGReel);

void UISGReel::Bind(Fields& fields) { fields("game", game)("id", id)("symbol_pos", symbol_pos); }

void UISGReel::Init(SlotGame& owner, int reel_id) {
  game = owner;
  id = reel_id;
  symbols.resize(owner.row_count + 1);
  symbol_pos.resize(symbols.size());
  // With 3 rows the middle is 1, so slots 0 to 3 lie at -1, 0, 1 and 2 steps: three rows centred
  // on the node and a spare slot above.
  const float middle = static_cast<float>(owner.row_count - 1) / 2;
  for (int slot = 0; slot <= owner.row_count; ++slot) {
    symbol_pos[slot] = {0, (static_cast<float>(slot) - middle) * owner.SymbolSizePlusMargin(), 0};
    SetSymbol(slot, 0);
  }
}

void UISGReel::Spin() {
  speed = 0;
  stop_offset = kFirstStopOffset;
  minimum_rotate_distance = game->minimum_rotate_distance;
  node().SetLocalPosition({node().LocalPosition().x, 0});
  SetSymbol(game->row_count, GetRandom());
  in_spin = true;
  in_stop = in_damping = false;
}

void UISGReel::OnUpdate() {
  if (!in_spin) return;
  const float dt = std::min(Time::Delta(), kLongestStep);
  Vec3 position = node().LocalPosition();
  if (!in_stop || minimum_rotate_distance > 0) {
    position.y = Run(position.y, dt);
  } else if (stop_offset < game->row_count) {
    position.y = Settle(position.y, dt);
  } else {
    position.y = Damp(position.y, dt);
  }
  node().SetLocalPosition(position);
}

float UISGReel::Run(float y, float dt) {
  speed = std::min(speed + dt * game->acceleration, game->speed_max);
  y -= dt * speed;
  // The run-on is used up only once a stop has been ordered, so it measures distance after Stop,
  // not after Spin.
  if (in_stop) minimum_rotate_distance -= dt * speed;
  if (y >= -game->SymbolSizePlusMargin()) return y;
  SymbolShiftDown(GetRandom());
  return y + game->SymbolSizePlusMargin();
}

float UISGReel::Settle(float y, float dt) {
  y -= dt * speed;
  if (y >= -game->SymbolSizePlusMargin()) return y;
  const int row = ++stop_offset;
  // With 3 rows the shifts count -1, 0, 1, 2, 3. Final values 0 to 2 enter at the top, and the
  // last shift brings them to rest in slots 0 to 2, with a random symbol in the spare slot.
  SymbolShiftDown(row >= 0 && row < std::ssize(final_values) ? final_values[row] : GetRandom());
  return y + game->SymbolSizePlusMargin();
}

float UISGReel::Damp(float y, float dt) {
  if (!in_damping) {
    y -= dt * speed;
    in_damping = y < -game->DampingHeight();
    return y;
  }
  // The share taken off is capped at the whole height, so a long frame cannot swing past zero.
  // Less than one unit from rest counts as arrived.
  if (static_cast<int>(y) != 0) return y - y * std::min(1.f, game->bound_speed * Time::Delta());
  in_spin = in_stop = false;
  return 0;
}

int UISGReel::GetRandom() const { return GetHost().random().Range(0, game->SymbolCount()); }

void UISGReel::SetSymbol(int slot, int symbol) {
  BEObjectPool& pool = BEObjectPool::Instance();
  pool.Unspawn(symbols.at(slot));
  symbols[slot] = pool.Spawn(game->GetSymbol(symbol).blueprint, node(), symbol_pos[slot]);
  symbols[slot]->SetLocalScale(1);
}

void UISGReel::SetSymbolRandom() {
  for (int slot = 0; slot < std::ssize(symbols); ++slot) SetSymbol(slot, GetRandom());
}

void UISGReel::SymbolScaleReset() {
  for (const Ref<Node>& symbol : symbols) {
    if (symbol) symbol->SetLocalScale(1);
  }
}

void UISGReel::SymbolShiftDown(int symbol) {
  // The lowest symbol comes round to the top, where it is exchanged.
  std::rotate(symbols.begin(), symbols.begin() + 1, symbols.end());
  SetSymbol(game->row_count, symbol);
  // The symbols drop a slot just as the caller lifts the strip by the same step, so nothing
  // appears to jump.
  for (int slot = 0; slot < std::ssize(symbols); ++slot) {
    symbols[slot]->SetLocalPosition(symbol_pos[slot]);
    symbols[slot]->SetName("Symbol" + std::to_string(slot));
  }
}

}  // namespace Tumbrelle
