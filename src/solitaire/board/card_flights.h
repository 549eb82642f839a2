#pragma once

#include <limits>

#include "framework/lumbrix.h"

namespace Quindle {
class LeftHandSystem;
class Poker;
class SolitaireBoard;
}  // namespace Quindle

// The ways a card moves. Each works in the space of the card's present parent, takes the place of
// the flight that the card is on, and ends with the card wholly at rest, whatever state that flight
// left it in.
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
// Until the board is still, or for `patience` seconds: no card of it, or on its way into or on a
// pile, moves or turns over, none just uncovered has yet to act (a wild card plays itself once it
// has turned over), and nothing under way blocks the board, such as a lock's clouds clearing.
// Cards meant to pass over the guide's tips do not count. What the guide shows waits for that,
// since cards in flight pass over her words and the dark, and she talks about cards as they lie.
// A player who plays on keeps cards in the air for as long as they like.
Wait AllStill(const SolitaireBoard& board,
              double patience = std::numeric_limits<double>::infinity());
// Longer than any flight or turn on a board that takes no moves, even a reward's that waits its
// turn: a card that something keeps moving for good keeps nobody waiting for good.
inline constexpr double kLongestRest = 3;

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
