#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "framework/lumbrix.h"

namespace Quindle {

// One plant of the crop bed. The image below its node goes through the pictures of `stages`, of
// which the last is kept for a harvest that is ready.
class CropGrowth final : public Component {
 public:
  void Bind(Fields& fields) override;

  // From 0, just sown, to 1, ready.
  void ShowRipeness(float ripeness);

 private:
  int StageAt(float ripeness) const;

  std::vector<SpriteRef> stages;
  float lead = 0;  // ripeness by which it is ahead, so that the bed does not change all at once
  std::optional<int> shown_stage;
};

}  // namespace Quindle
