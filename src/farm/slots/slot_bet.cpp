/*
 * Steps through the table of bets by index, checking each against the player's tokens. Only Choose
 * writes to the save document, so lowering a bet leaves the stored choice alone.
 */
#include "farm/slots/slot_bet.h"

#include <algorithm>

#include "data/game_data_helper.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/boosters/my_const_helper.h"

namespace Quindle {

constexpr int kLastIndex = SlotBet::kPlaySlotBets.size() - 1;

SlotBet SlotBet::Stored() {
  SlotBet bet;
  // A stored number outside the table is pulled to its nearest end.
  bet.index = std::clamp(GameDataHelper::Get().GetValue(kSlotBetString).ToInt(), 0, kLastIndex);
  bet.LowerToAffordable();
  return bet;
}

bool SlotBet::Next() {
  const int next = index == kLastIndex ? 0 : index + 1;
  if (Affordable(next)) {
    Choose(next);
    return true;
  }
  // The first refused press sets the flag and returns false; the second clears it and resets. On
  // the first bet the flag stays set, since there is nothing lower to return to.
  warned = !warned || index == 0;
  if (!warned) Reset();
  return !warned;
}

void SlotBet::LowerToAffordable() {
  while (index > 0 && !Affordable(index)) --index;
}

bool SlotBet::Affordable(int bet_index) {
  return MyBoosterHelper::HasBooster(MyConstHelper::kBoosterSlots,
                                     kPlaySlotBets[bet_index] * kNormalSlotsNumber);
}

void SlotBet::Choose(int bet_index) {
  index = bet_index;
  GameDataHelper::Get().SetValue(kSlotBetString, index);
}

}  // namespace Quindle
