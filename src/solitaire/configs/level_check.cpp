#include "solitaire/configs/level_check.h"

#include "solitaire/card_number.h"
#include "solitaire/configs/level_config.h"
#include "solitaire/deck/card_tables.h"
#include "solitaire/deck/number_rule.h"

namespace Quindle {
namespace {

bool Within(int value, int low, int high) { return value >= low && value <= high; }

bool NamesACard(const NumberRule& rule) {
  return rule.number <= CardNumber::kCount && Within(rule.rank, 0, CardNumber::kRanks) &&
         Within(rule.suit, 0, CardNumber::kSuits);
}

bool HasValidNumber(const CardConfig& card) {
  const PokerConfig* kind = PerWorld<CardTables>().FindCard(card.card_type);
  if (!kind) return true;
  const NumberRule rule =
      card.number > 0 ? NumberRule{.number = card.number} : NumberRule::Parse(card.number_string);
  if (kind->number_available()) return NamesACard(rule);
  if (kind->random_available()) return !rule.from_parts && rule.number <= CardNumber::kSuits;
  return true;
}

bool HasValidNumber(const LockItemConfig& item) {
  if (item.type == LockItemConfig::kNumber) return Within(item.number, 1, CardNumber::kRanks);
  if (item.type == LockItemConfig::kSuit) return Within(item.number, 0, CardNumber::kSuits - 1);
  if (item.type == LockItemConfig::kColor) return Within(item.number, 0, CardNumber::kColors - 1);
  return true;
}

}  // namespace

std::optional<std::string> FindLevelProblem(const LevelConfig& level) {
  if (level.cards.empty()) return "the level has no cards";
  for (size_t i = 0; i < level.cards.size(); ++i) {
    if (!HasValidNumber(level.cards[i])) {
      return fmt::format("the number of card {} is out of range", i);
    }
  }
  for (size_t i = 0; i < level.hands.size(); ++i) {
    if (!NamesACard(NumberRule::Parse(level.hands[i]))) {
      return fmt::format("the number of draw-pile card {} is out of range", i);
    }
  }
  for (size_t i = 0; i < level.locks.size(); ++i) {
    for (const LockItemConfig& item : level.locks[i].locks) {
      if (!HasValidNumber(item)) return fmt::format("an item of lock {} is out of range", i);
    }
  }
  return std::nullopt;
}

}  // namespace Quindle
