#include "framework/extensions/scroll_rect_extensions.h"

#include <stdexcept>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "framework/extensions/ui_extensions.h"

namespace Lumbrix::ScrollRectExtensions {
namespace {

constexpr float kFlightTime = 0.35f;
constexpr float kScaleTime = 0.15f;
constexpr float kWholeScrollTime = 1.8f;  // from one end of the list to the other

Node& ItemAt(const ScrollRect& board, int index) {
  const Ref<Node> item = board.Content()->Child(index);
  if (!item) throw std::out_of_range("the list has no such item");
  return *item;
}

void AllowScrolling(ScrollRect& board, bool allowed) { board.inertia = board.vertical = allowed; }

void AllowLayout(const Node& content, bool allowed) {
  UIExtensions::SetEnabledSafe(content.Get<LayoutGroup>(), allowed);
  UIExtensions::SetEnabledSafe(content.Get<ContentSizeFitter>(), allowed);
}

Tween ScrollTo(ScrollRect& board, float position, float duration) {
  const auto get = [&board] { return board.NormalizedPosition().y; };
  const auto set = [&board](float value) { board.SetNormalizedPosition(kVertical, value); };
  return TweenValue(board, get, set, position, duration).SetEase(Ease::kLinear);
}

// The copy flies straight to its place when that is on its own side of the viewport's middle.
// Otherwise it waits in the middle while the list scrolls.
Sequence Fly(ScrollRect& board, Node& copy, Centering goal, float scale) {
  const Rect view = board.Viewport()->LocalRect();
  const float middle = view.Center().y;
  const float end = view.max.y + goal.target_final_pos;
  Vec3 start = copy.LocalPosition();
  start.y = std::clamp(start.y, view.min.y - copy.Size().y, view.max.y + copy.Size().y);
  copy.SetLocalPosition(start);
  const bool direct = end == middle || (start.y - middle) * (end - middle) > 0;

  const Sequence flight = Sequence().Append(copy.ScaleTo(scale, kScaleTime).SetEase(Ease::kLinear));
  if (const float stop = direct ? end : middle; stop != start.y) {
    flight.Join(copy.MoveYTo(stop, kFlightTime).SetEase(Ease::kInQuad));
  }
  const float distance = std::abs(board.NormalizedPosition().y - goal.target_normalized);
  flight.Join(ScrollTo(board, goal.target_normalized, distance * kWholeScrollTime));

  const Tween regrow = copy.ScaleTo(1, kScaleTime).SetEase(Ease::kLinear);
  if (direct) return flight.Append(regrow);
  return flight.Append(copy.MoveYTo(end, kFlightTime))
      .Join(regrow.SetDelay(kFlightTime - kScaleTime));
}

}  // namespace

int IndexOf(const ScrollRect& board, const Node& item) {
  return item.Parent() == board.Content() && !item.IsDoomed() ? item.SiblingIndex() : -1;
}

Centering CalcCenterNormalized(const ScrollRect& board, const Node& center_item) {
  Layout::Flush();
  const float height = board.Viewport()->Size().y;
  const float slack = board.Content()->Size().y - height;
  const float depth = board.Content()->LocalRect().max.y - center_item.LocalPosition().y;
  if (slack <= 0) return {board.NormalizedPosition().y, -depth};
  const float wanted = 1 - (depth - height / 2) / slack;
  return {Clamp01(wanted), slack * (wanted - Clamp01(wanted)) - height / 2};
}

void CenterTo(ScrollRect& board, const Node& center_item, float duration, Action callback) {
  const float position = CalcCenterNormalized(board, center_item).target_normalized;
  if (duration <= 0) {
    board.SetNormalizedPosition(kVertical, position);
    return Call(callback);
  }
  AllowScrolling(board, false);
  ScrollTo(board, position, duration)
      .OnComplete(board.Guard([&board] { AllowScrolling(board, true); }))
      .OnComplete(std::move(callback));
}

void CenterTo(ScrollRect& board, int index, float duration, Action callback) {
  CenterTo(board, ItemAt(board, index), duration, std::move(callback));
}

void MoveItem(ScrollRect& board, int from, int to, float scale, Action callback) {
  const Ref<Node> item = ItemAt(board, from);
  const Centering goal = CalcCenterNormalized(board, ItemAt(board, to));
  const Ref<Node> copy = Clone(*item, board.Content());
  copy->SetParent(board.Viewport(), Keep::kWorld);
  AllowScrolling(board, false);
  AllowLayout(*board.Content(), false);
  item->SetActive(false);

  Fly(board, *copy, goal, scale).OnComplete(board.Guard([&board, item, copy, to, callback] {
    if (item) {
      item->SetSiblingIndex(to);
      item->SetActive(true);
    }
    if (copy) copy->Destroy();
    AllowScrolling(board, true);
    AllowLayout(*board.Content(), true);
    Call(callback);
  }));
}

void MoveItem(ScrollRect& board, const Node& from, int to, float scale, Action callback) {
  MoveItem(board, IndexOf(board, from), to, scale, std::move(callback));
}

void MoveItem(ScrollRect& board, const Node& from, const Node& to, float scale, Action callback) {
  MoveItem(board, from, IndexOf(board, to), scale, std::move(callback));
}

void SnapToPositionToBringChildIntoView(ScrollRect& scroll_rect, const Node& child) {
  Layout::Flush();
  const Vec3 snapped = -(scroll_rect.Viewport()->LocalPosition() + child.LocalPosition());
  const glm::bvec3 scrolls(scroll_rect.horizontal, scroll_rect.vertical, false);
  Node& content = *scroll_rect.Content();
  content.SetLocalPosition(glm::mix(content.LocalPosition(), snapped, scrolls));
}

}  // namespace Lumbrix::ScrollRectExtensions
