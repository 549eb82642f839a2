/*
 * Turns the saved bet into a price, draws that price and takes it. What is saved is an index into
 * kLevelBets, not the bet itself, and both reading and raising go through BetIndex. Cost gives a
 * list of boosters that ShowCost and Pay each walk as it stands.
 */
#include "flow/hub/level_entry.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr std::array kLevelBets{1, 2, 3};
constexpr int kBetCount = kLevelBets.size();

// A saved index outside 0 to 2 counts as 0, which is a bet of 1.
int BetIndex() {
  const int saved = MySolitaireHelper::LevelBet();
  return saved >= 0 && saved < kBetCount ? saved : 0;
}

void AddCostRow(const BoosterConfig& cost, const Ref<Node>& rows) {
  // A booster with a row template of its own uses it; the rest share the general one.
  auto blueprint = LoaderHelper::TryGetAsset<Template>("reward_chapter_" + cost.booster + "_ui");
  if (!blueprint) blueprint = LoaderHelper::GetAsset<Template>("reward_chapter_booster_ui");
  const Ref<Node> row = Instantiate(blueprint, rows);
  UIExtensions::SetImage(*row, "icon", "icon_" + cost.booster + ".png");
  UIExtensions::SetText(*row, "number_label", StringExtension::ToLongString(cost.number));
  if (const auto remain = row->TryFind<Text>("icon/remain_label")) {
    // What the player would have after paying. It is hidden at 0 and also below, when they cannot
    // afford the price.
    const std::int64_t left = MyBoosterHelper::GetBoosterNumber(cost.booster) - cost.number;
    remain->SetText("x" + StringExtension::ToLongString(left));
    remain->node().SetActive(left > 0);
  }
}

}  // namespace

int LevelEntry::Bet() { return kLevelBets[BetIndex()]; }

void LevelEntry::RaiseBet() { MySolitaireHelper::UpdateBet((BetIndex() + 1) % kBetCount); }

std::vector<BoosterConfig> LevelEntry::Cost(const ChapterConfig& chapter_config, int bet) {
  // At a bet of 3 with 2 free plays and level_tickets of 100, the price is 2 free plays and 100
  // coins. With 5 free plays it is 3 of them and no coins part.
  const std::int64_t free = std::clamp<std::int64_t>(
      MyBoosterHelper::GetBoosterNumber(MyConstHelper::kBoosterFreePlay), 0, bet);
  std::vector<BoosterConfig> cost;
  if (free > 0) cost.emplace_back(MyConstHelper::kBoosterFreePlay, free);
  if (free < bet) {
    cost.emplace_back(MyConstHelper::kBoosterCoins, (bet - free) * chapter_config.level_tickets);
  }
  return cost;
}

void LevelEntry::ShowCost(const std::vector<BoosterConfig>& cost, const Ref<Node>& rows) {
  if (!rows) return;
  rows->DestroyChildren();
  for (const BoosterConfig& part : cost) {
    // Puts a splitter between parts but not before the first, which relies on DestroyChildren
    // having brought the count to 0.
    if (rows->ChildCount() > 0) Instantiate("reward_chapter_split", rows);
    AddCostRow(part, rows);
  }
  Layout::RebuildNow(*rows);
}

void LevelEntry::FollowCost(const Object& owner, const Action& refresh) {
  for (const char* booster : {MyConstHelper::kBoosterFreePlay, MyConstHelper::kBoosterCoins}) {
    MyBoosterHelper::AddBoosterListener(booster, &owner, refresh);
  }
}

void LevelEntry::Pay(const std::vector<BoosterConfig>& cost) {
  for (const BoosterConfig& part : cost) {
    MyBoosterHelper::UseBoosterSilence(part.booster, part.number);
  }
}

}  // namespace Quindle
