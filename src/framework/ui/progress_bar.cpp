/*
 * Turns a fill amount into the node's width, at once or tweened through the same setter.
 */
#include "framework/ui/progress_bar.h"

namespace Lumbrix {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Bind(Fields& fields) {
  fields("start", start)("width", width)("fill_amount", fill_amount);
}

void ProgressBar::SetFillAmount(float value) {
  fill_amount = value;
  // With start 20 and width 220, 0.5 gives 120, while exactly 0 gives 0, not 20.
  node().SetSizeDelta({value == 0 ? 0 : Lerp(start, width, value), node().SizeDelta().y});
}

Tween ProgressBar::DOFillAmount(float end_value, float duration) {
  return TweenValue(
      *this, [this] { return fill_amount; }, [this](float value) { SetFillAmount(value); },
      Clamp01(end_value), duration);
}

}  // namespace Lumbrix
