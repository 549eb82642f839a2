#pragma once

// A card number is 1..52: thirteen ranks, ace first, of spades, hearts, clubs and diamonds in turn.
namespace Quindle::CardNumber {

inline constexpr int kRanks = 13;
inline constexpr int kSuits = 4;
inline constexpr int kColors = 2;
inline constexpr int kCount = kRanks * kSuits;

inline constexpr int kBlack = 1;
inline constexpr int kRed = 2;

constexpr int Rank(int number) { return (number - 1) % kRanks + 1; }  // 1 is the ace, 13 the king
constexpr int Suit(int number) { return (number - 1) / kRanks + 1; }  // 1..4
constexpr int ColorOfSuit(int suit) { return (suit - 1) % kColors + 1; }
constexpr int Color(int number) { return ColorOfSuit(Suit(number)); }
constexpr int Of(int rank, int suit) { return rank + kRanks * (suit - 1); }

// Brings any count back to a rank, with the ace following the king.
constexpr int WrapRank(int rank) { return ((rank - 1) % kRanks + kRanks) % kRanks + 1; }

// The card of the same suit that many ranks higher.
constexpr int Step(int number, int ranks) {
  return Of(WrapRank(Rank(number) + ranks), Suit(number));
}

}  // namespace Quindle::CardNumber
