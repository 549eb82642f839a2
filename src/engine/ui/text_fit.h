#pragma once

namespace Engine {

class Node;

// Records a miss for each active label below `root` that sticks out of its box, breaks a word, or
// has had to shrink until it is hard to read, or at all when it may end in an ellipsis. Call it
// once the frame is laid out.
void RecordUnfitTexts(const Node& root);

}  // namespace Engine
