/*
 * Fills the panel's labels and chooses at the start which groups a level shows. Slot tickets are
 * counted here and recorded for undo, while stars and coins arrive as finished amounts from other
 * systems. A rise in coins is played by a routine, and a new amount replaces a routine still
 * running.
 */
#include "solitaire/systems/reward_system.h"

#include "engine/core/component_registry.h"
#include "engine/ui/text.h"
#include "framework/extensions/string_extension.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/counter_steps.h"

namespace Quindle {
namespace {

constexpr int kMostCountSteps = 100;
constexpr int kDicePerLevel = 1;

void Write(const Ref<Text>& label, int number) {
  if (label) label->SetText(StringExtension::ToLongString(number));
}

}  // namespace

REGISTER_COMPONENT(RewardSystem);

void RewardSystem::StartRewardSystem(SolitaireBoard& board) {
  solitaire_board = board;
  const SolitaireStart& start = board.solitaire_start;
  Write(ShowGroup("booster_dice", start.dice_available), kDicePerLevel);
  slot_label = ShowGroup("booster_slots", start.slots_available);
  coin_label = ShowGroup("booster_coins", !start.dice_available);
  star_label = ShowGroup("level_stars", !start.dice_available);
  for (const Ref<Text>& label : {slot_label, coin_label, star_label}) Write(label, 0);
}

Ref<Text> RewardSystem::ShowGroup(std::string_view name, bool shown) {
  // A template may lack the group; the label is then null and `Write` skips it.
  const Ref<Node> group = node().Find(fmt::format("star_bk/{}", name));
  if (!group) return nullptr;
  group->SetActive(shown);
  return group->Find<Text>("number");
}

void RewardSystem::UpdateSlot(int tickets) {
  booster_slot = tickets;
  Write(slot_label, tickets);
}

void RewardSystem::AppendSlot(int slot_number) {
  // The old count is recorded before the change, so that undo can hand it back.
  solitaire_board->step_buffer_system.AppendBuffer<SlotStepBuffer>(booster_slot);
  UpdateSlot(booster_slot + slot_number);
}

void RewardSystem::UpdateLevelStars(int streak_number) { Write(star_label, streak_number); }

void RewardSystem::UpdateBoosterCoins(int booster_coins, float duration) {
  // An old routine left running would keep writing towards its own target. The new one goes on
  // from `booster_number`, the amount on the screen at that moment.
  counting.Stop();
  if (booster_coins > booster_number) {
    counting = StartRoutine(UpdateBoosterNumber(booster_coins, duration));
  } else {
    booster_number = booster_coins;
    Write(coin_label, booster_number);
  }
}

Routine RewardSystem::UpdateBoosterNumber(int current_number, float duration) {
  const int rise = current_number - booster_number;
  // A rise of 250 gives steps of 3 and a `step_count` of 83; the 84th pass adds the last coin,
  // capped by the `min` below. The caller starts this only for a rise of at least 1, so
  // `step_count` is not zero.
  const int step = rise / kMostCountSteps + 1;
  const int step_count = rise / step;
  const float interval = duration / static_cast<float>(step_count);
  while (booster_number < current_number) {
    co_await Seconds(interval);
    booster_number = std::min(booster_number + step, current_number);
    Write(coin_label, booster_number);
  }
}

}  // namespace Quindle
