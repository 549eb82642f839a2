/*
 * Tests how the deck hands out card numbers: on request by a string, at random, and while it fills
 * the area of a lock at the start of a level. The level tests build a LevelConfig by hand and let
 * LevelStart write the chosen numbers into it.
 */
#include "solitaire/deck/card_deck.h"

#include "solitaire/card_number.h"
#include "solitaire/configs/level_config.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class CardDeckTest : public ContentTest {
 protected:
  std::multiset<int> Take(int count) {
    std::multiset<int> numbers;
    while (count-- > 0) numbers.insert(deck.RandomPoker());
    return numbers;
  }

  CardDeck deck;
  LevelConfig level;
};

TEST_F(CardDeckTest, NumberStringsGiveTheCardsTheyName) {
  // Suit and rank, with 13 ranks to a suit: 2_5 is 13 + 5 = 18. A zero leaves its half open, and
  // -7 asks for a rank alone.
  const std::pair<const char*, std::function<bool(int)>> cases[] = {
      {"2_5", [](int number) { return number == 18; }},
      {"4_13", [](int number) { return number == 52; }},
      {"3_0", [](int number) { return CardNumber::Suit(number) == 3; }},
      {"0_12", [](int number) { return CardNumber::Rank(number) == 12; }},
      {"-7", [](int number) { return CardNumber::Rank(number) == 7; }},
      {"0_0", [](int number) { return number > 0; }},
      {"7", [](int number) { return number == 7; }},
      {"x", [](int number) { return number == 0; }},
  };
  // Often enough that the deck runs out of what is asked for.
  for (int round = 0; round < 20; ++round) {
    for (const auto& [text, fits] : cases) {
      CardConfig card{.number_string = text};
      deck.RandomPoker(card);
      EXPECT_TRUE(fits(card.number)) << text << " gave " << card.number;
    }
  }
}

TEST_F(CardDeckTest, EachFixedCardStaysOutOfOneDeck) {
  level.cards.assign(2, {.card_type = kNormalCard, .number = 5});
  level.cards.push_back({.card_type = "suit", .number = 3});  // a suit, not a card number
  deck.LevelStart(level);
  EXPECT_EQ(level.cards[2].sorting_order, 90);
  // Card 5 is fixed twice, so it is missing from two decks in a row, and the third is whole again.
  // Draws must stop exactly at the end of each deck for the counts to hold.
  for (const int size : {51, 51, 52}) {
    const std::multiset<int> numbers = Take(size);
    EXPECT_EQ(std::ssize(std::set(numbers.begin(), numbers.end())), size);
    EXPECT_EQ(numbers.contains(5), size == 52);
  }
}

TEST_F(CardDeckTest, ALocksAreaIsDealtWhatItsItemsNeedAndNoMore) {
  level.cards.assign(5, {.card_type = kNormalCard});
  level.cards[4].position.x = 1;  // on the edge, and so outside
  LockConfig lock{.locks = {{"number", 3}, {"number", 3}, {"number", 9}},
                  .front = {.width = 2, .height = 2}};
  // Deals a copy, so each call starts from cards without numbers.
  const auto ranks_dealt = [&] {
    LevelConfig dealt = level;
    dealt.locks = {lock};
    deck.LevelStart(dealt);
    EXPECT_EQ(dealt.cards[4].number, 0);
    std::multiset<int> ranks;
    for (const CardConfig& card : dealt.cards) {
      if (card.number > 0) ranks.insert(CardNumber::Rank(card.number));
    }
    return ranks;
  };
  EXPECT_EQ(ranks_dealt(), (std::multiset{3, 3, 9}));

  // Six items compete for the four cards inside the area, so two of them go without.
  lock.locks.assign(6, {"number", 1});
  EXPECT_EQ(ranks_dealt(), (std::multiset{1, 1, 1, 1}));

  // The heart serves the red item too.
  lock.locks = {{"color", 1}, {"suit", 1}};
  EXPECT_EQ(ranks_dealt().size(), 1u);
}

}  // namespace
}  // namespace Quindle
