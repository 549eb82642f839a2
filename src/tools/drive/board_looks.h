#pragma once

namespace Engine {
class Node;
}

namespace Drive {

// The driver's looks at a level in play, each of which records what is wrong with what the player
// sees as a miss, like a label that does not fit.

// A lesson's dialog or message over what its step is about, or over a card the player could play
// (`covered`); tutorial_sight.cpp.
void RecordHiddenSubjects();
// The same judged by what the frame drew, against what the board's own state says must stay in
// sight: a free card's corner, the pile's, the counters and the cards a dialog names (`hidden`);
// drawn_sight.cpp.
void RecordHiddenFromSight();
// A card in flight drawn over what the guide shows on the play screen: a lesson's dialog or
// message, a tip, or the dark around them (`flown-over`); tutorial_sight.cpp.
void RecordCardsOverTheGuide();
// A card that nothing moves any more but that is seen slanted (`askew`).
void RecordCardsLeftAskew();
// A card at rest under one of the counters along the top, or one in flight drawn below it
// (`under-counter`).
void RecordCardsUnderCounters();
// Cards dealt while the curtain between two screens is still in sight (`curtain`).
void RecordCurtainOverDeal();

// The order that the canvases around a node give what it draws, as the drawing works it out.
int DrawingOrder(const Engine::Node& node);

}  // namespace Drive
