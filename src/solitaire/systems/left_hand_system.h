#pragma once

#include <string>
#include <vector>

#include "framework/lumbrix.h"

namespace Engine {
class Text;
}

namespace Quindle {

class Poker;
class SolitaireBoard;
struct LevelConfig;

// The draw pile: face-down cards fanned out to the left, and a label that counts them.
class LeftHandSystem final : public Component {
 public:
  void Bind(Fields& fields) override;

  // Creates the cards, out of sight below their slots.
  void StartHand(SolitaireBoard& board, const LevelConfig& level_config, int hand_count);
  // Raises them into their slots.
  Routine ShuffleHand();
  // Bought cards, at the back. A player's first few purchases hold a card that can be played on.
  void AppendHands(SolitaireBoard& board, int hand_count);

  // These two leave the card where it is in the world; the caller flies it to its slot.
  void AppendFirstPoker(Poker& poker);
  // Never as the next card or the last, unless the pile has fewer than three.
  void AppendRandomPoker(Poker& poker);

  // Takes the next card off; null when there is none. The caller follows with `HandEvent`.
  Ref<Poker> PopPoker();
  void PopPoker(const Poker& poker);

  void UpdatePoker();  // puts every card in its slot at once
  void UpdateLayer();
  void HandEvent() const { on_changed.Invoke(IsEmpty()); }

  int Count() const { return static_cast<int>(hand_pokers.size()); }
  bool IsEmpty() const { return hand_pokers.empty(); }
  // Where a card of the pile belongs: in the pile's space, and in the drawing order.
  Vec3 SlotOf(const Poker& poker) const;
  int OrderOf(const Poker& poker) const;

  std::vector<Ref<Poker>> hand_pokers;  // the next card first
  Event<bool> on_changed;               // with whether the pile is empty

 private:
  Poker& CreateAtBack(SolitaireBoard& board, std::string number_string, Vec3 slot);
  std::vector<std::string> SeedPlayablePoker(const SolitaireBoard& board, int hand_count) const;
  void Insert(Poker& poker, int index);
  int IndexOf(const Poker& poker) const;
  void UpdateLabel();

  Ref<Text> remain_hand_label;
  Ref<Node> count_badge;  // holds the label; hidden while there is nothing to count
};

}  // namespace Quindle
