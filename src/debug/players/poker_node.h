#pragma once

#include <memory>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

class Poker;

// One card of the automatic player's look-ahead, with every chain of matching cards that could
// follow it. A chain that the depth limit cuts short counts for nothing.
class PokerNode {
 public:
  // Takes `card` out of `numbers`, the cards still to be had, and builds the tree below it.
  PokerNode(PokerNode* parent, Ref<Poker> card, std::vector<Ref<Poker>>& numbers);
  PokerNode(const PokerNode&) = delete;  // its children point at it
  PokerNode& operator=(const PokerNode&) = delete;

  void SetMaxDepth(int depth) { MaxDepth = std::max(MaxDepth, depth); }

  Ref<Poker> Number;
  int MaxDepth = 0;  // how many further cards the longest chain has
  std::vector<std::unique_ptr<PokerNode>> Nodes;
  PokerNode* Parent;

 private:
  int CountAncestors() const;
};

}  // namespace Quindle
