#pragma once

#include "framework/lumbrix.h"

namespace Quindle {
class SolitaireBoard;
}

// How the play screen makes way for the result.
namespace Quindle::ClosingEffects {

inline constexpr float kSlideTime = 0.25f;

// The piles, the bars and the screen's buttons leave by the nearest edge.
void SlideControlsAway(SolitaireBoard& board);

// The reward panel's bag leaves the panel and grows into the result panel, whose texts and buttons
// are left for the result screen to bring in. Null when the reward panel has no bag.
Ref<Node> GrowResultPanel(SolitaireBoard& board);

}  // namespace Quindle::ClosingEffects
