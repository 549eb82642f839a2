#include "flow/hub/level_entry.h"

#include "farm/boosters/my_booster_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr std::array kLevelBets{1, 2, 3};
constexpr int kBetCount = kLevelBets.size();

int BetIndex() {
  const int saved = MySolitaireHelper::LevelBet();
  return saved >= 0 && saved < kBetCount ? saved : 0;
}

}  // namespace

int LevelEntry::Bet() { return kLevelBets[BetIndex()]; }

void LevelEntry::RaiseBet() { MySolitaireHelper::UpdateBet((BetIndex() + 1) % kBetCount); }

std::vector<BoosterConfig> LevelEntry::Cost(const ChapterConfig& chapter_config) {
  const std::int64_t bet = Bet();
  const std::int64_t free = std::clamp<std::int64_t>(
      MyBoosterHelper::GetBoosterNumber(MyConstHelper::kBoosterFreePlay), 0, bet);
  std::vector<BoosterConfig> cost;
  if (free > 0) cost.emplace_back(MyConstHelper::kBoosterFreePlay, free);
  if (free < bet) {
    cost.emplace_back(MyConstHelper::kBoosterCoins, (bet - free) * chapter_config.level_tickets);
  }
  return cost;
}

}  // namespace Quindle
