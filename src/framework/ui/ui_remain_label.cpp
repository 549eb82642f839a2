/*
 * Refreshes a text through an endless tween sequence that has the label as its target. KillTweens
 * finds the sequence by that target, which is how a new text or the label's destruction ends the
 * countdown.
 */
#include "framework/ui/ui_remain_label.h"

#include "engine/ui/text.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/time_span_exrensions.h"
#include "framework/helpers/my_system_helper.h"

namespace Lumbrix {

REGISTER_COMPONENT(UIRemainLabel);

void UIRemainLabel::SetString(std::string format_string, DateTime end_time, Action over_action,
                              Action update_action) {
  const auto show = [this, format_string = std::move(format_string), end_time] {
    const TimeSpan remaining = end_time - MySystemHelper::Now();
    node().Get<Text>()->SetText(
        StringExtension::Format(format_string, TimeSpanExrensions::ToLongString(remaining)));
    return remaining;
  };
  const auto tick = [show, over_action, update_action] {
    // The text is refreshed before either callback runs. With exactly zero left, `over_action` is
    // not called yet.
    if (show() < TimeSpan()) Call(over_action);
    Call(update_action);
  };
  // The first tick comes only after a second, so the text is shown here at once, without the
  // callbacks.
  show();
  // Must come before the new sequence is made, which has the same target and would be killed too.
  KillTweens(this);
  Sequence().AppendInterval(1).AppendCallback(Guard(tick)).SetLoops(kEndless).SetTarget(*this);
}

void UIRemainLabel::SetString(DateTime end_time, Action over_action, Action update_action) {
  SetString("{0}", end_time, std::move(over_action), std::move(update_action));
}

void UIRemainLabel::SetString(std::string content) {
  node().Get<Text>()->SetText(std::move(content));
  KillTweens(this);
}

}  // namespace Lumbrix
