#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {

// A bar whose node grows from the width `start`, at the least fill, to `width` when full. Empty, it
// has no width at all.
class ProgressBar final : public Component {
 public:
  void Bind(Fields& fields) override;

  float FillAmount() const { return fill_amount; }
  void SetFillAmount(float value);
  // With this component as the tween's target.
  Tween DOFillAmount(float end_value, float duration);

 private:
  float start = 0;
  float width = 0;
  float fill_amount = 0;
};

}  // namespace Lumbrix
