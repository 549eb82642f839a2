/*
 * Looks for the first reason to turn a level down and returns it as text, or nothing when it finds
 * none. The sizes of the lists are tested before the values in them, which bounds the loops that
 * follow; then cards, draw pile and locks are gone through in that order. Positions in the
 * messages count from 0, and a value equal to a limit passes.
 */
#include "solitaire/configs/level_check.h"

#include "solitaire/card_number.h"
#include "solitaire/configs/level_config.h"
#include "solitaire/deck/card_tables.h"
#include "solitaire/deck/number_rule.h"

namespace Quindle {
namespace {

// Far beyond any real level, whose most are 43 cards, 29 draws, 2 locks of 4 items and one
// attachment a card. Past them the deal or a play would take minutes, or its sums overflow.
constexpr size_t kMostCards = 500;
constexpr size_t kMostDraws = 100;  // as many as the balance may deal
constexpr size_t kMostLocks = 20;
constexpr size_t kMostLockItems = 20;
constexpr size_t kMostExtras = 8;
constexpr int kMostBoardGroups = 100;
// A step card deals its count one by one while the board waits: twenty take six seconds.
constexpr int kLargestCount = 20;
constexpr int kLargestAmount = 1'000'000;
constexpr float kFarthest = 1000;
constexpr float kLargestCloud = 50;
constexpr float kLargestAngle = 3600;
// A rock shows one piece for each play that it still blocks.
constexpr char kRockExtra[] = "rock";
constexpr int kMostRockPieces = 5;

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// A rank or suit of 0 passes along with the real ones. For cards, `HasValidNumber` has already
// turned down a negative number.
bool NamesACard(const NumberRule& rule) {
  return rule.number <= CardNumber::kCount && Within(rule.rank, 0, CardNumber::kRanks) &&
         Within(rule.suit, 0, CardNumber::kSuits);
}

bool HasValidNumber(const CardConfig& card) {
  const PokerConfig* kind = PerWorld<CardTables>().FindCard(card.card_type);
  if (card.number < 0) return false;
  // An unknown kind passes, since what its number means cannot be told here; a negative number
  // fails for every kind.
  if (!kind) return true;
  // The text matters only when the number is 0, and its form is tested before it is parsed below.
  if (card.number == 0 && !NumberRule::IsWellFormed(card.number_string)) return false;
  const NumberRule rule =
      card.number > 0 ? NumberRule{.number = card.number} : NumberRule::Parse(card.number_string);
  // What the number means depends on the kind. A 25 names a card where numbers are allowed, but is
  // too high for a random kind, which stops at 4. Among the remaining kinds it exceeds the largest
  // count of 20, yet passes as a jackpot prize.
  if (kind->number_available()) return NamesACard(rule);
  if (kind->random_available()) return !rule.from_parts && rule.number <= CardNumber::kSuits;
  // A jackpot card's number is its prize.
  return card.number <= (card.card_type == "jackpot" ? kLargestAmount : kLargestCount);
}

bool HasValidNumber(const LockItemConfig& item) {
  // Ranks count from 1, but suits and colours from 0: a suit item of 4 fails while a rank item of
  // 4 passes. Other types are left to the tables.
  if (item.type == LockItemConfig::kNumber) return Within(item.number, 1, CardNumber::kRanks);
  if (item.type == LockItemConfig::kSuit) return Within(item.number, 0, CardNumber::kSuits - 1);
  if (item.type == LockItemConfig::kColor) return Within(item.number, 0, CardNumber::kColors - 1);
  return true;
}

// A coordinate that is not a number makes the comparison false, so such a point fails as well.
bool IsNear(Vec3 point) { return glm::length(point) <= kFarthest; }

bool HasValidPlace(const CardConfig& card) {
  return IsNear(card.position) && std::abs(card.angle) <= kLargestAngle &&
         Within(card.board_group, 0, kMostBoardGroups);
}

bool HasValidPlace(const LockConfig& lock) {
  return IsNear({lock.position, 0}) && IsNear({lock.back.position, 0}) &&
         std::abs(lock.back.width) <= kLargestCloud &&
         std::abs(lock.back.height) <= kLargestCloud &&
         Within(lock.board_group, 0, kMostBoardGroups) && IsNear({lock.front.position, 0}) &&
         std::abs(lock.front.width) <= kLargestCloud &&
         std::abs(lock.front.height) <= kLargestCloud;
}

bool HasValidNumbers(const ExtraConfig& extra) {
  // A rock needs at least one piece, so 0, which other attachments may have, fails for it, and so
  // does 6.
  if (extra.type == kRockExtra && !Within(extra.number, 1, kMostRockPieces)) return false;
  return Within(extra.number, 0, kLargestAmount) && Within(extra.total, 0, kLargestAmount);
}

std::optional<std::string> FindCountProblem(const LevelConfig& level) {
  const auto over = [](size_t count, size_t most, std::string_view what) {
    // With 500 cards nothing is reported; 501 give "501 cards, more than 500".
    return count > most ? std::optional(fmt::format("{} {}, more than {}", count, what, most))
                        : std::nullopt;
  };
  if (auto problem = over(level.cards.size(), kMostCards, "cards")) return problem;
  if (auto problem = over(level.hands.size(), kMostDraws, "draw-pile cards")) return problem;
  if (auto problem = over(level.locks.size(), kMostLocks, "locks")) return problem;
  for (size_t i = 0; i < level.locks.size(); ++i) {
    const auto what = fmt::format("items in lock {}", i);
    if (auto problem = over(level.locks[i].locks.size(), kMostLockItems, what)) return problem;
  }
  for (size_t i = 0; i < level.cards.size(); ++i) {
    const auto what = fmt::format("attachments on card {}", i);
    if (auto problem = over(level.cards[i].extras.size(), kMostExtras, what)) return problem;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindLevelProblem(const LevelConfig& level) {
  if (level.cards.empty()) return "the level has no cards";
  if (auto problem = FindCountProblem(level)) return problem;
  for (size_t i = 0; i < level.cards.size(); ++i) {
    if (!HasValidPlace(level.cards[i]))
      return fmt::format("the place of card {} is out of range", i);
    if (!std::ranges::all_of(level.cards[i].extras, HasValidNumbers)) {
      return fmt::format("an attachment of card {} is out of range", i);
    }
    if (!HasValidNumber(level.cards[i])) {
      return fmt::format("the number of card {} is out of range", i);
    }
  }
  for (size_t i = 0; i < level.hands.size(); ++i) {
    // The short circuit keeps a malformed text from reaching the parser, so the form has to be
    // tested first.
    if (!NumberRule::IsWellFormed(level.hands[i]) ||
        !NamesACard(NumberRule::Parse(level.hands[i]))) {
      return fmt::format("the number of draw-pile card {} is out of range", i);
    }
  }
  for (size_t i = 0; i < level.locks.size(); ++i) {
    if (!HasValidPlace(level.locks[i]))
      return fmt::format("the place of lock {} is out of range", i);
    for (const LockItemConfig& item : level.locks[i].locks) {
      if (!HasValidNumber(item)) return fmt::format("an item of lock {} is out of range", i);
    }
  }
  return std::nullopt;
}

}  // namespace Quindle
