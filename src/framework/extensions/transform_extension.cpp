/*
 * Walks node trees, grays them, sizes progress bars and scrolls a list until an item sits in the
 * middle. The scrolling overloads build on CenterToSelectedNormalizedPosition, which measures the
 * current layout and changes no scroll position itself.
 */
#include "framework/extensions/transform_extension.h"

#include "engine/draw/visual.h"
#include "engine/ui/rectangles.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/gray_labels.h"

namespace Lumbrix::TransformExtension {
namespace {

// Less than none, so that not even a sliced bar's ends show.
constexpr float kEmptyBarWidth = -10;

void SetWidth(Node& bar, float width) { bar.SetSizeDelta({width, bar.SizeDelta().y}); }

}  // namespace

std::vector<Ref<Node>> GetAllChilds(const Node& node) {
  std::vector<Ref<Node>> all;
  for (const Ref<Node>& child : node.Children()) {
    // The descendants go in before the child itself, which gives the order that the header
    // promises.
    std::ranges::move(GetAllChilds(*child), std::back_inserter(all));
    all.push_back(child);
  }
  return all;
}

void SetGrayTransform(const Ref<Node>& node, bool gray) {
  if (!node) return;
  for (const Ref<Visual>& visual : node->AllInChildren<Visual>(Search::kAll)) visual->gray = gray;
  node->Broadcast(&GrayableLabel::SetGray, gray);
}

void FillAmount(Node& bar, float min, float max, float progress) {
  SetWidth(bar, progress <= 0 ? kEmptyBarWidth : Lerp(min, max, progress));
}

Tween DOFillAmount(Node& bar, float min, float max, float progress, float duration) {
  // An empty bar is narrower than `min`, so a growing one starts from `min` rather than from the
  // negative width. With 20 and 120 as limits, progress 0.5 then runs from 20 to 70.
  if (progress != 0 && bar.SizeDelta().x < min) SetWidth(bar, min);
  const float width = progress == 0 ? kEmptyBarWidth : Lerp(min, max, progress);
  return bar.SizeDeltaTo({width, bar.SizeDelta().y}, duration).SetEase(Ease::kLinear);
}

void SetPivot(const Ref<Node>& rectangle, Vec2 pivot) {
  if (!rectangle) return;
  // This is where the new pivot lies now, so it has to be worked out before SetPivot changes the
  // reference. Moving the pivot from 0 to 1 on a width of 100 gives an offset of 100.
  const Vec3 place = rectangle->LocalToWorld(rectangle->Size() * (pivot - rectangle->Pivot()));
  rectangle->SetPivot(pivot);
  rectangle->SetWorldPosition(place);
}

Vec3 GetWidgetWorldPoint(const Node& target) { return WorldCenter(target); }

Vec2 CenterToSelectedNormalizedPosition(const Node& item) {
  // The item must lie inside a ScrollRect, as the result is dereferenced unchecked.
  const ScrollRect& view = *item.InParents<ScrollRect>();
  Layout::Flush();  // the item may have been added in this frame
  const Node& viewport = *view.Viewport();
  const Vec2 off_center =
      view.node().WorldToLocal(WorldCenter(viewport)) - view.node().WorldToLocal(WorldCenter(item));
  const Vec2 slack = view.Content()->Size() - viewport.Size();
  Vec2 position = view.NormalizedPosition();
  for (const Axis axis : {kHorizontal, kVertical}) {
    // With 500 of slack, an item 100 right of the middle has an offset of -100 and moves the
    // position from 0.3 to 0.5. An axis without slack keeps its position, which also avoids
    // dividing by zero; the clamp stops at the content's edge.
    if (slack[axis] > 0) position[axis] = Clamp01(position[axis] - off_center[axis] / slack[axis]);
  }
  return position;
}

Tween CenterToSelected(const Node& item, bool horizontal, bool vertical, float duration) {
  ScrollRect& view = *item.InParents<ScrollRect>();
  const Vec2 centered = CenterToSelectedNormalizedPosition(item);
  // Setting the axes one by one leaves an axis that was not asked for untouched.
  const auto scroll = [&view, horizontal, vertical](Vec2 position) {
    if (horizontal) view.SetNormalizedPosition(kHorizontal, position.x);
    if (vertical) view.SetNormalizedPosition(kVertical, position.y);
  };
  if (duration <= 0) scroll(centered);
  return TweenValue(
      view, [&view] { return view.NormalizedPosition(); }, scroll, centered, duration);
}

Tween CenterToSelected(const Node& item, float duration) {
  const ScrollRect& view = *item.InParents<ScrollRect>();
  return CenterToSelected(item, view.horizontal, view.vertical, duration);
}

}  // namespace Lumbrix::TransformExtension
