#pragma once

#include <functional>
#include <vector>

namespace Quindle {

struct CardConfig;
struct LevelConfig;
struct LockConfig;

// Decides which card is which. It shuffles the 52 numbers that the level has not fixed, and
// shuffles again whenever they run out, so a level may hold more than 52 cards. Cards made during
// play continue the same deck. Reached through `PerWorld<CardDeck>()`.
class CardDeck {
 public:
  // Starts a new deck, stacks the level's cards in file order, and numbers those that a lock or a
  // number string has a claim on. The others take the next numbers as they are created.
  void LevelStart(LevelConfig& level_config);

  // The next number of the deck.
  int RandomPoker();
  // Applies the card's number string, unless it has a number already.
  void RandomPoker(CardConfig& card_config);

  // These take a card out of the deck, or make one up when the deck holds none that fits.
  void RandomNumberPoker(int rank, CardConfig& card_config);
  void RandomSuitPoker(int suit_index, CardConfig& card_config);
  void RandomColorPoker(int color_index, CardConfig& card_config);

  // Whether the card is of a numbered kind and still has no number.
  static bool RandomPokerAvailable(const CardConfig& card_config);

 private:
  void CreatorPoker();
  int TakeMatching(const std::function<bool(int)>& fits, const std::function<int()>& make_up);
  void DealLockArea(const LockConfig& lock, std::vector<CardConfig>& cards);

  std::vector<int> pokers;     // the numbers not dealt yet, the next one first
  std::vector<int> pokersing;  // fixed by the level; each entry keeps its number out of one deck
};

}  // namespace Quindle
