#pragma once

// Drawing orders on the play screen, whose own canvas is at 2800. The parts of one card take the
// orders from its own up to the next card's.
namespace Quindle::CardOrder {

inline constexpr int kStep = 20;  // from one card of a stack to the next
inline constexpr int kFirstOnDesk = 50;
inline constexpr int kPileTop = 2500;
inline constexpr int kOnStage = 2750;    // a card that puts on a show
inline constexpr int kFromStage = 2780;  // the cards that it deals
inline constexpr int kScreen = 2800;
inline constexpr int kUnderScreen = kScreen - 1;
inline constexpr int kOverScreen = kScreen + 1;
// A card in flight over the board passes over the screen's counters and buttons, yet under any
// screen over it, in one of these slots. Each flight takes the next, so a later passes over an
// earlier.
inline constexpr int kInFlight = kOverScreen;
inline constexpr int kFlightSlots = 14;
// The guide's message and pointing hands, which stay up while cards fly under them.
inline constexpr int kOverFlights = kInFlight + kStep * kFlightSlots;
inline constexpr int kOverTips = 16383;

}  // namespace Quindle::CardOrder
