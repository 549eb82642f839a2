/*
 * Grants boosters, and keeps owed ones as debts in the save document until they are paid. Owe
 * files them as JSON under a new key; Grant, also used by GrantAllOwed, pays an owed reward only
 * while its key is there.
 */
#include "farm/rewards/reward.h"

#include "data/game_data_helper.h"
#include "farm/boosters/my_booster_helper.h"
#include "framework/json/json_record.h"
#include "platform/random.h"

namespace Quindle {
namespace {

constexpr const char* kOwedRewards = "owed_rewards";

}  // namespace

Reward Reward::Owe(std::vector<BoosterConfig> boosters) {
  Reward reward(std::move(boosters));
  reward.debt = GetHost().random().NewGuid();
  GameDataHelper::Get().SetGroupValue(kOwedRewards, reward.debt, ToJson(reward.boosters));
  return reward;
}

void Reward::GrantAllOwed() {
  for (const auto& [debt, boosters] : GameDataHelper::Get().GetValue(kOwedRewards).Members()) {
    Reward reward(FromJson<std::vector<BoosterConfig>>(boosters));
    reward.debt = debt;
    reward.Grant();
  }
}

void Reward::Grant() const {
  if (!WasOwed()) return MyBoosterHelper::RecordBoosters(boosters, true);

  GameDataHelper& data = GameDataHelper::Get();
  // Copies of a reward share its key, so once one of them has been granted, the others stop here
  // and add nothing.
  if (!data.HasValue({kOwedRewards, debt})) return;
  data.ClearValue(kOwedRewards, debt);
  // Listeners are told last, because one that saved would store half of the change.
  MyBoosterHelper::RecordBoosters(boosters, false);
  data.Save();
  for (const BoosterConfig& booster : boosters) MyBoosterHelper::BoosterInvoke(booster.booster);
}

}  // namespace Quindle
