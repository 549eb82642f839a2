/*
 * Adapts the layout to the screen and compares its size on each update to report changes.
 */
#include "framework/ui/screen_fitting.h"

#include "engine/core/view.h"
#include "engine/ui/canvas_scaler.h"
#include "platform/host.h"
#include "platform/window.h"

namespace Lumbrix {

REGISTER_COMPONENT(SafeAreaUI);
REGISTER_COMPONENT(PadCanvasScaler);

void SafeAreaUI::Refresh() {
  const auto hidden = GetHost().window().HiddenEdges();
  // The larger of two opposite edges counts for both: 90 pixels hidden on the left of a screen
  // 1800 wide give anchors from 0.05 to 0.95.
  const Vec2 pixels(std::max(hidden.left, hidden.right), std::max(hidden.top, hidden.bottom));
  const Vec2 margin = pixels / PerWorld<View>().ScreenSize();
  node().SetAnchors(margin, 1.f - margin);
}

void PadCanvasScaler::OnCreated() {
  const Vec2 share = PerWorld<View>().ScreenSize() / View::kReferenceSize;
  if (share.y > share.x) node().Get<CanvasScaler>()->match = 0;
}

// Without this, the first update would report a change from zero.
void WindowSizeHelper::OnCreated() { screen_size = PerWorld<View>().ScreenSize(); }

void WindowSizeHelper::OnUpdate() {
  const Vec2 size = PerWorld<View>().ScreenSize();
  // The new size is stored before the event, so listeners that call ScreenSize get it.
  if (std::exchange(screen_size, size) != size) on_changed.Invoke();
}

}  // namespace Lumbrix
