#pragma once

namespace Quindle {

// Decides which levels hide a jackpot card, from "jackpot_config.csv": the early levels by a list,
// and the later ones by lot.
class MyJackpotHelper {
 public:
  // The prize, for each unit of bet, of the level about to start; 0 for none, which is also what a
  // missing or malformed table gives. Ask before that level is counted as played.
  static int StartJackpot();
};

}  // namespace Quindle
