#pragma once

#include "framework/scenes/scene_orders.h"

// Drawing orders on the play screen, whose own canvas is at 2800. The parts of one card take the
// orders from its own up to the next card's.
namespace Quindle::CardOrder {

inline constexpr int kStep = 20;  // from one card of a stack to the next
inline constexpr int kFirstOnDesk = 50;
inline constexpr int kPileTop = 2500;
inline constexpr int kOnStage = 2750;    // a card that puts on a show
inline constexpr int kFromStage = 2780;  // the cards that it deals
inline constexpr int kScreen = Lumbrix::SceneOrders::kPerLayer + Lumbrix::SceneOrders::kPerScene;
// Where the screen over the play screen begins, under which everything of the play screen stays.
inline constexpr int kNextScreen = kScreen + Lumbrix::SceneOrders::kPerScene;
inline constexpr int kUnderScreen = kScreen - 1;
inline constexpr int kOverScreen = kScreen + 1;
// A card in flight over the board passes over the screen's counters and buttons, yet under any
// screen over it, in one of these slots. Each flight takes the next, so a later passes over an
// earlier.
inline constexpr int kInFlight = kOverScreen;
inline constexpr int kFlightSlots = 14;
// The guide's message and pointing hands, which stay up while cards fly under them.
inline constexpr int kOverFlights = kInFlight + kStep * kFlightSlots;
static_assert(kOverFlights < kNextScreen, "cards in flight would pass over the screen above");
// Cards that a lesson lifts over its dialog and the dark, each a slot over the one before; more
// than there are slots share the last.
inline constexpr int kOverDialog = kScreen + 6;
inline constexpr int kLiftedSlots = (kNextScreen - kOverDialog) / kStep;
inline constexpr int kOverTips = 16383;

}  // namespace Quindle::CardOrder
