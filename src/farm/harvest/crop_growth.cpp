/*
 * Picks the picture of a crop from how ripe it is, and touches the image only when the stage
 * changes.
 */
#include "farm/harvest/crop_growth.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/extensions/transform_extension.h"

namespace Quindle {

REGISTER_COMPONENT(CropGrowth);

void CropGrowth::Bind(Fields& fields) { fields("stages", stages)("lead", lead); }

int CropGrowth::StageAt(float ripeness) const {
  const int ripe = static_cast<int>(stages.size()) - 1;
  if (ripeness >= 1) return ripe;
  // With 4 stages and a lead of 0.2, a ripeness of 0.5 gives 0.7 * 3 = 2.1, so stage 2; stage 3
  // waits for ripeness 1.
  return std::max(0, std::min(static_cast<int>((ripeness + lead) * ripe), ripe - 1));
}

void CropGrowth::ShowRipeness(float ripeness) {
  const int stage = StageAt(ripeness);
  if (stages.empty() || stage == shown_stage) return;
  node().InChildren<Image>()->SetSprite(stages[stage]);
  if (shown_stage) TransformExtension::PopIn(node());
  shown_stage = stage;
}

}  // namespace Quindle
