#pragma once

#include "framework/lumbrix.h"

namespace Quindle {
class LeftHandSystem;
class Poker;
class SolitaireBoard;
}  // namespace Quindle

// The ways a card moves. Each works in the space of the card's present parent, takes the place of
// the flight that the card is on, and ends with the card wholly at rest, whatever state that flight
// left it in. Each flight and turn is a `Motion` while it lasts, which what waits for the board at
// rest waits for (`BoardRest`).
namespace Quindle::CardFlights {

inline constexpr float kDealTime = 0.7f;
inline constexpr float kJumpTime = 0.7f;
inline constexpr float kTurnTime = 0.4f;
inline constexpr float kUndrawTime = 0.7f;

// Draws the card over the screen until a flight lands it, which then gives it its own order again.
void Lift(Poker& poker);
// Whether a flight carries the card over the screen now. A pile that orders its cards leaves such
// a one be, or it would drop under the screen's counters on its way.
bool IsLifted(const Poker& poker);
// From the dealer to its place on the board.
Tween Deal(Poker& poker);
// A played card's somersault onto the foundation pile, and its way back.
Tween JumpToFoundation(Poker& poker);
Tween JumpBackToDesk(Poker& poker);
// The straight way of a card that a rope pulls onto the foundation pile.
Tween FollowRope(Poker& poker);
// Whirls through a point of the world on its way there, and tells when it will pass that.
std::pair<Tween, float> CutThrough(Poker& poker, Vec3 point);
// The way back of a card that left for no pile.
Tween SlideBackToDesk(Poker& poker);
Tween SlideBackToFoundation(Poker& poker);
// Onto the foundation pile, turning face up, and back onto the draw pile.
Tween Draw(Poker& poker);
Tween Undraw(Poker& poker);
// Between the wild button and the foundation pile, spinning through the middle of the screen.
Tween SwingBoughtWild(Poker& poker, Vec3 from, Vec3 to);
// A reward that the pile already holds appears at `start`, in the world, and whirls to its slot.
Tween IntoDrawPile(Poker& poker, LeftHandSystem& pile, Vec3 start, float delay);
// A card left in the draw pile at a win.
Tween RiseAndVanish(Poker& poker);
// Bowled over by the running sheep; it ends hidden.
Tween KnockOff(Poker& poker);
// Tumbles off the screen.
Tween Fall(Poker& poker);

// Shows the player a card that could have been played. Only its face moves.
void Shake(Poker& poker);

}  // namespace Quindle::CardFlights
