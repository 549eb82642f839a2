/*
 * Gives the cards of a level their numbers from a shuffled deck. LevelStart notes the fixed
 * numbers, lets the locks claim cards, then applies the number strings; a card still at 0 after
 * that has to draw through RandomPoker. The steps share two lists: CreatorPoker refills `pokers`
 * only once it is empty, and `pokersing` tells that refill which numbers to leave out.
 */
#include "solitaire/deck/card_deck.h"

#include "platform/random.h"
#include "solitaire/card_number.h"
#include "solitaire/card_order.h"
#include "solitaire/configs/level_config.h"
#include "solitaire/deck/card_tables.h"
#include "solitaire/deck/number_rule.h"

namespace Quindle {
namespace {

Platform::Random& Chance() { return GetHost().random(); }
int AnyRank() { return Chance().Range(1, CardNumber::kRanks + 1); }
int AnySuit() { return Chance().Range(1, CardNumber::kSuits + 1); }

int SuitIndex(int number) { return CardNumber::Suit(number) - 1; }
int ColorIndex(int number) { return CardNumber::Color(number) - 1; }

bool IsNumbered(const CardConfig& card) {
  const PokerConfig* kind = PerWorld<CardTables>().FindCard(card.card_type);
  return kind && kind->number_available();
}

// One type of lock item: what it looks at in a card, and how such a card is dealt.
struct LockNeed {
  std::string_view type;
  int (*value_of)(int number);
  void (CardDeck::*deal)(int value, CardConfig& card);
};

// The narrowest wish first, so that its cards may satisfy the wider ones too.
constexpr LockNeed kLockNeeds[] = {
    {LockItemConfig::kNumber, CardNumber::Rank, &CardDeck::RandomNumberPoker},
    {LockItemConfig::kSuit, SuitIndex, &CardDeck::RandomSuitPoker},
    {LockItemConfig::kColor, ColorIndex, &CardDeck::RandomColorPoker},
};

}  // namespace

void CardDeck::LevelStart(LevelConfig& level_config) {
  pokers.clear();
  pokersing.clear();
  int order = CardOrder::kFirstOnDesk;
  for (CardConfig& card : level_config.cards) {
    card.sorting_order = order;
    order += CardOrder::kStep;
    // Only numbered kinds count here, since the number of a suit kind is a suit. The list must be
    // complete before the locks are dealt: their first draw builds the deck, which would otherwise
    // contain the fixed numbers.
    if (IsNumbered(card) && card.number > 0) pokersing.push_back(card.number);
  }
  for (const LockConfig& lock : level_config.locks) DealLockArea(lock, level_config.cards);
  // A card that a lock has just numbered is passed over, so the lock's claim goes before the
  // card's own number string.
  for (CardConfig& card : level_config.cards) RandomPoker(card);
}

void CardDeck::DealLockArea(const LockConfig& lock, std::vector<CardConfig>& cards) {
  std::vector<CardConfig*> area;
  for (CardConfig& card : cards) {
    // Cards numbered by the file or by an earlier lock stay out of the area, so they do not count
    // towards this lock's items.
    if (lock.front.Contains(card.position) && RandomPokerAvailable(card)) area.push_back(&card);
  }
  Chance().Shuffle(area);

  for (const LockNeed& need : kLockNeeds) {
    std::map<int, int> wanted;
    for (const LockItemConfig& item : lock.locks) {
      if (item.type != need.type) continue;
      const auto have = std::ranges::count_if(area, [&](const CardConfig* card) {
        return card->number > 0 && need.value_of(card->number) == item.number;
      });
      const auto unset = std::ranges::find(area, 0, &CardConfig::number);
      // With two items for rank 7, `wanted[7]` climbs to 1 and then 2, so a second seven is dealt
      // unless the area already holds two. Cards dealt for an earlier need count as well: a seven
      // that came out in the suit a later item wants satisfies that item. Once no card is unset,
      // the wish goes unmet.
      if (have < ++wanted[item.number] && unset != area.end()) {
        (this->*need.deal)(item.number, **unset);
      }
    }
  }
}

int CardDeck::RandomPoker() {
  CreatorPoker();
  const int number = pokers.front();
  pokers.erase(pokers.begin());
  return number;
}

void CardDeck::RandomPoker(CardConfig& card_config) {
  if (card_config.number > 0 || card_config.number_string.empty()) return;
  const NumberRule rule = NumberRule::Parse(card_config.number_string);
  if (!rule.from_parts) {
    card_config.number = rule.number;
  } else if (rule.suit != 0 && rule.rank != 0) {
    card_config.number = pokersing.emplace_back(CardNumber::Of(rule.rank, rule.suit));
  } else if (rule.suit != 0) {
    // The rule counts suits from 1 and the deal from 0, so "2_0" asks for suit index 1.
    RandomSuitPoker(rule.suit - 1, card_config);
  } else if (rule.rank != 0) {
    RandomNumberPoker(rule.rank, card_config);
  } else {
    card_config.number = RandomPoker();
  }
}

void CardDeck::RandomNumberPoker(int rank, CardConfig& card_config) {
  card_config.number = TakeMatching([&](int number) { return CardNumber::Rank(number) == rank; },
                                    [&] { return CardNumber::Of(rank, AnySuit()); });
}

void CardDeck::RandomSuitPoker(int suit_index, CardConfig& card_config) {
  card_config.number = TakeMatching([&](int number) { return SuitIndex(number) == suit_index; },
                                    [&] { return CardNumber::Of(AnyRank(), suit_index + 1); });
}

void CardDeck::RandomColorPoker(int color_index, CardConfig& card_config) {
  card_config.number = TakeMatching([&](int number) { return ColorIndex(number) == color_index; },
                                    [&] { return CardNumber::Of(AnyRank(), color_index + 1); });
}

bool CardDeck::RandomPokerAvailable(const CardConfig& card_config) {
  return card_config.number == 0 && IsNumbered(card_config);
}

void CardDeck::CreatorPoker() {
  // A pass that leaves every number out has used up that many fixed ones, so this ends.
  while (pokers.empty()) {
    for (int number = 1; number <= CardNumber::kCount; ++number) {
      // One entry is used up per number and pass: with 18 listed twice, this shuffle and the next
      // both lack it.
      if (const auto fixed = std::ranges::find(pokersing, number); fixed != pokersing.end()) {
        pokersing.erase(fixed);
      } else {
        pokers.push_back(number);
      }
    }
    Chance().Shuffle(pokers);
  }
}

// Picks at random among the undealt numbers that fit. When none fits, the deck is not refilled
// early; the made-up number goes into `pokersing` instead, so that a later shuffle leaves it out.
int CardDeck::TakeMatching(const std::function<bool(int)>& fits,
                           const std::function<int()>& make_up) {
  CreatorPoker();
  std::vector<int> candidates;
  std::ranges::copy_if(pokers, std::back_inserter(candidates), fits);
  if (candidates.empty()) return pokersing.emplace_back(make_up());
  const int number = candidates[Chance().Range(0, static_cast<int>(candidates.size()))];
  std::erase(pokers, number);
  return number;
}

}  // namespace Quindle
