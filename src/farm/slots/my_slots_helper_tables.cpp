/*
 * Holds the tables of slot rows and rewards, and answers lookups with pointers into them, so
 * callers own nothing and must not outlive the tables. Loading happens when SlotTables is
 * constructed, which Initialize makes sure of.
 */
#include <map>

#include "farm/slots/my_slots_helper.h"
#include "framework/helpers/log_helper.h"
#include "framework/helpers/math_helper.h"

namespace Quindle {
namespace {

constexpr int kDebugDraws = 10'000;
constexpr const char* kDebugRule = "================";

struct SlotTables {
  std::vector<SlotsConfig> slots_configs = SlotsConfig::Load();
  std::vector<SlotsRewardConfig> reward_slots_configs = SlotsRewardConfig::Load();
};

const std::vector<SlotsConfig>& Rows() { return PerWorld<SlotTables>().slots_configs; }

}  // namespace

void MySlotsHelper::Initialize() { PerWorld<SlotTables>(); }

const SlotsConfig* MySlotsHelper::RandomSlotsConfig() {
  if (Rows().empty()) return nullptr;
  std::vector<int> weights;
  for (const SlotsConfig& row : Rows()) weights.push_back(row.probability);
  return &Rows()[MathHelper::Random(weights)];
}

const SlotsConfig* MySlotsHelper::TutorialSlotsConfig() {
  return Rows().empty() ? nullptr : &Rows().front();
}

void MySlotsHelper::DebugRandomSlotsConfig() {
  std::map<const SlotsConfig*, int> counts;
  // Rows are told apart by address, which works because each draw points into the same table. An
  // empty table puts all draws under null.
  for (int draw = 0; draw < kDebugDraws; ++draw) ++counts[RandomSlotsConfig()];
  LogHelper::Log(kDebugRule);
  // A row that never came up is logged as 0.
  for (const SlotsConfig& row : Rows()) LogHelper::Log(std::to_string(counts[&row]));
  LogHelper::Log(kDebugRule);
}

const SlotsRewardConfig* MySlotsHelper::FindReward(int rank, int room_size) {
  // The first row that covers the rank wins, so order matters where rows overlap.
  for (const SlotsRewardConfig& row : PerWorld<SlotTables>().reward_slots_configs) {
    if (row.Covers(rank, room_size)) return &row;
  }
  return nullptr;
}

}  // namespace Quindle
