#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Node;

// What the last scene drawn put on its picture, mesh by mesh in the order it was drawn, with the
// node of the component that drew each: for tools that judge what a player sees by what was drawn,
// not by where the game meant to draw it. Nothing is kept unless `recording` is set.
struct DrawnPieces {
  struct Piece {
    Ref<const Node> node;
    Rect box;  // in pixels from the top left, within the picture
  };

  bool recording = false;
  std::vector<Piece> pieces;
};

}  // namespace Engine
