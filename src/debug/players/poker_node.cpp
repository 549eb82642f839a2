/*
 * Builds the whole tree in the constructor, and each leaf reports its distance to all nodes above
 * it, so the root ends up with the length of its longest chain.
 */
#include "debug/players/poker_node.h"

#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/pokers/poker.h"

namespace Quindle {

constexpr int kDeepestLevel = 5;

PokerNode::PokerNode(PokerNode* parent, Ref<Poker> card, std::vector<Ref<Poker>>& numbers)
    : Number(std::move(card)), Parent(parent) {
  std::erase(numbers, Number);
  for (const Ref<Poker>& next : numbers) {
    if (!MyPokerHelper::EatingPoker(*next, *Number)) continue;
    if (CountAncestors() >= kDeepestLevel) return;
    // Each child gets its own copy, so sibling chains can use the same cards.
    std::vector<Ref<Poker>> rest = numbers;
    Nodes.push_back(std::make_unique<PokerNode>(this, next, rest));
  }
  if (!Nodes.empty()) return;

  int distance = 0;
  // A leaf two below the root reports 1 to its parent and 2 to the root.
  for (PokerNode* above = Parent; above; above = above->Parent) above->SetMaxDepth(++distance);
}

int PokerNode::CountAncestors() const { return Parent ? Parent->CountAncestors() + 1 : 0; }

}  // namespace Quindle
