#pragma once

#include <array>

namespace Quindle {

// The slot machine's bet, which multiplies both the price of a spin and its win. The player's
// choice is kept in the save document; a bet that was lowered for want of tokens is not.
class SlotBet {
 public:
  static constexpr std::array kPlaySlotBets{1, 2, 3, 5, 10};
  static constexpr int kNormalSlotsNumber = 10;  // tokens for each unit of the bet
  static constexpr const char* kSlotBetString = "slot_bet_number";

  // The stored choice, or the highest affordable bet below it.
  static SlotBet Stored();

  int Bet() const { return kPlaySlotBets[index]; }
  int Cost() const { return Bet() * kNormalSlotsNumber; }

  // The bet button: on to the next bet, and round to the first. A bet that the player cannot afford
  // gives false once, to warn them; the press after that goes back to the first bet.
  bool Next();
  void LowerToAffordable();
  void Reset() { Choose(0); }

 private:
  static bool Affordable(int bet_index);
  void Choose(int bet_index);

  int index = 0;
  bool warned = false;
};

}  // namespace Quindle
