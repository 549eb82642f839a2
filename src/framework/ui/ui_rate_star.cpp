/*
 * Sorts the stars under a node by number and ties each to its rating, so that choosing one lights
 * the row up to it and reports the rating. Each item only passes pointer events on to the callback
 * it was given. UpdateNumber changes the look without a report.
 */
#include "framework/ui/ui_rate_star.h"

#include "engine/ui/event_system.h"
#include "framework/extensions/number_text.h"
#include "framework/ui/pointer_relays.h"
#include "framework/ui/ui_complex.h"

namespace Lumbrix {
namespace {

using Stars = std::vector<Ref<UIRateStarItem>>;

// Places count from 0 and SetState takes true for unlit, so a count of 3 lights places 0 to 2.
void LightFirst(const Stars& stars, int count) {
  for (int place = 0; place < std::ssize(stars); ++place) stars[place]->SetState(place >= count);
}

}  // namespace

REGISTER_COMPONENT(UIRateStarItem);
REGISTER_COMPONENT(UIRateStar);

void UIRateStarItem::Initialized(Action chosen) {
  // A second set of listeners would report each press twice.
  if (std::exchange(initialized, true)) return;
  UIPointerHandler& pointer = *node().Get<UIPointerHandler>();
  pointer.on_pointer_down.Add([chosen](const PointerEvent&) { chosen(); });
  pointer.on_pointer_enter.Add([chosen](const PointerEvent&) {
    // A mouse that merely crosses the row on its way to a button must not change the rating.
    if (!PerWorld<EventSystem>().HeldPositions().empty()) chosen();
  });
}

void UIRateStarItem::SetState(bool is_default) { node().Get<UIComplex>()->SetState(is_default); }

void UIRateStar::OnStart(std::function<void(int)> on_rated) {
  Stars stars = node().AllInChildren<UIRateStarItem>();
  // Names compare as numbers, so "10" comes after "9"; a name that does not parse counts as 0.
  std::ranges::stable_sort(stars, {}, [](const Ref<UIRateStarItem>& star) {
    return ParseNumber<int>(star->node().Name()).value_or(0);
  });
  for (int rating = 1; rating <= std::ssize(stars); ++rating) {
    // The callback keeps its own copy of the sorted list, which is local to this function.
    stars[rating - 1]->Initialized([stars, rating, on_rated] {
      LightFirst(stars, rating);
      Call(on_rated, rating);
    });
  }
  LightFirst(stars, 0);
}

void UIRateStar::UpdateNumber(int star) {
  LightFirst(node().AllInChildren<UIRateStarItem>(), star);
}

}  // namespace Lumbrix
