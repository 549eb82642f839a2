/*
 * Ends a guided step once and undoes what it held. Enabling and disabling add and lift the block
 * on the back key, while scrolling is given back by Finish or on destruction, whichever comes
 * first.
 */
#include "flow/tutorials/tutorial_overlay.h"

#include <fmt/format.h>

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/scroll_rect.h"
#include "framework/input/escape_input_helper.h"

namespace Quindle {

void TutorialOverlay::Finish() {
  // A node that is already being removed does not call back, and a second tap does nothing.
  if (node().IsDoomed() || std::exchange(finished, true)) return;
  ThawScrolling();
  if (linger > 0) {
    node().DestroyChildren();
    node().DestroyAfter(linger);
    Destroy();
  } else {
    node().Destroy();
  }
  if (on_finished) on_finished();
}

void TutorialOverlay::FinishOnTap() {
  node().GetOrAdd<Button>()->on_click.Add(this, [this] { Finish(); });
  node().GetOrAdd<KeyShortcut>();  // Enter, for "Tap to continue"
}

void TutorialOverlay::FreezeScrolling(const Node& target) {
  const Ref<ScrollRect> view = target.InParents<ScrollRect>();
  if (!view) return;
  // The old flags are kept, so a view that scrolled only vertically gets only that back.
  thaw = view->Guard([view, horizontal = std::exchange(view->horizontal, false),
                      vertical = std::exchange(view->vertical, false)] {
    view->horizontal = horizontal;
    view->vertical = vertical;
  });
}

void TutorialOverlay::ThawScrolling() {
  if (thaw) std::exchange(thaw, nullptr)();
}

void TutorialOverlay::OnEnable() { EscapeInputHelper::Get().AppendBusy(BusyKey()); }

void TutorialOverlay::OnDisable() { EscapeInputHelper::Get().RemoveBusy(BusyKey()); }

// The instance's number keeps two overlays from lifting each other's block.
std::string TutorialOverlay::BusyKey() const { return fmt::format("escape_busy_{}", InstanceId()); }

}  // namespace Quindle
