#include "framework/extensions/memory_string_extensions.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/scenes/ui_effect_helper.h"

namespace Lumbrix::MemoryStringExtensions {
namespace {

constexpr float kQuietTime = 0.5f;
constexpr float kRise = 50;  // canvas pixels
constexpr float kHoldTime = 0.5f;
// Shares of the duration.
constexpr float kRiseShare = 0.5f;
constexpr float kFadeShare = 0.2f;

struct ToastState {
  bool is_showing = false;
};

}  // namespace

void ShowAsToast(std::string text, float duration, Point position, std::string_view template_name) {
  if (std::exchange(PerWorld<ToastState>().is_showing, true)) return;
  After(kQuietTime, [] { PerWorld<ToastState>().is_showing = false; });

  const Ref<Node> toast = Instantiate(template_name, UIEffectHelper::Get().node());
  toast->InChildren<Text>()->SetText(std::move(text));
  ShowAsToast(*toast, duration, position);
}

void ShowAsToast(Node& toast, float duration, Point position) {
  toast.SetWorldPosition(position);
  toast.SetLocalPosition(Vec2(toast.LocalPosition()));
  Sequence()
      .Append(toast.MoveBy({0, kRise}, duration * kRiseShare))
      .AppendInterval(kHoldTime)
      .Append(toast.GetOrAdd<CanvasGroup>()->FadeTo(0, duration * kFadeShare))
      .OnComplete(toast.Guard([&toast] { toast.Destroy(); }));
}

}  // namespace Lumbrix::MemoryStringExtensions
