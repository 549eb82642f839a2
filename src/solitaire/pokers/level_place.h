#pragma once

#include "solitaire/pokers/poker.h"

// Where a card belongs on the board, wherever it may be flying: keys to search and sort cards by.
namespace Quindle {

inline float LevelX(const Ref<Poker>& poker) { return poker->card_config.position.x; }
inline int GroupOf(const Ref<Poker>& poker) { return poker->card_config.board_group; }

}  // namespace Quindle
