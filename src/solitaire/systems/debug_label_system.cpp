/*
 * Writes the level number and the latest and total coins into an optional label. The coin fields
 * are public, so whoever changes them calls `UpdateDebugLabel` afterwards.
 */
#include "solitaire/systems/debug_label_system.h"

#include "engine/ui/text.h"

namespace Quindle {

void DebugLabelSystem::Start(int level, Ref<Text> label) {
  play_level = level;
  debug_label = std::move(label);
  UpdateDebugLabel();
  if (debug_label) debug_label->node().SetActive(false);
}

void DebugLabelSystem::UpdateDebugLabel() const {
  if (!debug_label) return;
  debug_label->SetText(
      fmt::format("金币：{}/{}\n关卡编号：{}", current_coins, total_coins, play_level));
}

}  // namespace Quindle
