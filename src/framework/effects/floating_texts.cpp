#include "framework/effects/floating_texts.h"

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/core/scene_tree.h"
#include "engine/core/view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rectangles.h"
#include "engine/ui/text.h"
#include "framework/effects/motion.h"

namespace Lumbrix {
namespace {

constexpr float kRise = 1;
// A label fainter than this has not yet come into sight, or is on its way out.
constexpr float kFaintest = 0.3f;
constexpr float kGap = 0.05f;

Rect Around(const Node& node) {
  const auto corners = WorldCorners(node);
  Rect box{Vec2(corners[0]), Vec2(corners[0])};
  for (const Vec3& corner : corners) {
    box = {glm::min(box.min, Vec2(corner)), glm::max(box.max, Vec2(corner))};
  }
  return box;
}

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// What a rising text is read by: its labels, and the rows that set a figure beside its icon. A
// titled one has no size of its own, and the glow behind it is not read.
Rect ReadBox(const Node& text) {
  std::optional<Rect> box;
  const auto take = [&box](const Node& part) {
    box = box ? Union(*box, Around(part)) : Around(part);
  };
  for (const Ref<Text>& label : text.AllInChildren<Text>()) take(label->node());
  for (const Ref<HorizontalLayoutGroup>& row : text.AllInChildren<HorizontalLayoutGroup>()) {
    take(row->node());
  }
  return box.value_or(Around(text));
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Whether a label is drawn over the view as a part of a screen, rather than on a card in the world,
// and how clearly.
float ScreenAlpha(const Node& label) {
  float alpha = 1;
  bool on_screen = false;
  for (const Node* step = &label; step; step = step->Parent().Get()) {
    if (const Ref<CanvasGroup> group = step->Get<CanvasGroup>()) alpha *= group->alpha;
    const Ref<Canvas> canvas = step->Get<Canvas>();
    if (canvas && canvas->Mode() != CanvasMode::kNested) {
      on_screen = canvas->Mode() == CanvasMode::kScreen;
      break;
    }
  }
  return on_screen ? alpha : 0;
}

}  // namespace

void FloatingTexts::Float(const Ref<Node>& text, Vec3 position, float move_duration,
                          float fade_duration) {
  Entry entry{.text = text, .serial = next_serial++, .start = position};
  const Rect box = ReadBox(*text);
  entry.low = box.min - Vec2(position);
  entry.high = box.max - Vec2(position);
  entries.push_back(entry);
  Restack();

  const auto rise = [this, serial = entry.serial](float t) { Rise(serial, t * kRise); };
  const Tween floating = Sequence()
                             .Append(TweenProgress(*text, move_duration, rise))
                             .Append(text->GetOrAdd<CanvasGroup>()->FadeTo(0, fade_duration))
                             .OnComplete([text] {
                               if (text) text->Destroy();
                             });
  Motion::Tag(floating, "a rising figure");
}

void FloatingTexts::Rise(int serial, float rise) {
  const auto entry = std::ranges::find(entries, serial, &Entry::serial);
  if (entry == entries.end()) return;
  entry->rise = rise;
  Restack();
}

// From the newest down: a text that reaches into a newer one, sharing some of its width, is kept
// above it. One wholly below a newer one is left where it is until it rises into it.
void FloatingTexts::Restack() {
  std::erase_if(entries, [](const Entry& entry) { return !entry.text; });
  LabelsInSight();
  for (auto older = entries.rbegin(); older != entries.rend(); ++older) {
    float bottom = older->start.y + older->rise + older->lift + older->low.y;
    for (auto newer = entries.rbegin(); newer != older; ++newer) {
      const bool side_by_side = older->start.x + older->high.x <= newer->start.x + newer->low.x ||
                                newer->start.x + newer->high.x <= older->start.x + older->low.x;
      const float newer_y = newer->text->WorldPosition().y;
      const bool below = bottom - older->low.y + older->high.y <= newer_y + newer->low.y;
      if (side_by_side || below) continue;
      const float top = newer_y + newer->high.y;
      if (bottom < top) {
        older->lift += top - bottom;
        bottom = top;
      }
    }
    const Vec3 place = older->start + Vec3(0, older->rise + older->lift, 0);
    const Rect box{Vec2(place) + older->low, Vec2(place) + older->high};
    older->text->SetWorldPosition(place + Vec3(0, ClearOf(labels, box), 0));
  }
}

const std::vector<Rect>& FloatingTexts::LabelsInSight() {
  if (std::exchange(labels_frame, Time::Frame()) == Time::Frame()) return labels;
  labels.clear();
  for (const Ref<Text>& label : RootNode().AllInChildren<Text>()) {
    if (label->GetText().empty() || ScreenAlpha(label->node()) < kFaintest) continue;
    const auto floating = [&](const Entry& entry) { return label->node().IsInside(*entry.text); };
    if (std::ranges::any_of(entries, floating)) continue;
    labels.push_back(Around(label->node()));
  }
  return labels;
}

namespace {

// How far a box must go, up or down, to cover none of the labels; a label that it then meets is
// passed as well.
float Pass(const std::vector<Rect>& labels, Rect box, bool up) {
  float shift = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Rect& label : labels) {
      if (!Overlap(box, label)) continue;
      const float step = up ? label.max.y + kGap - box.min.y : label.min.y - kGap - box.max.y;
      box.min.y += step;
      box.max.y += step;
      shift += step;
      moved = true;
    }
  }
  return shift;
}

}  // namespace

// Up first, as the texts rise.
float FloatingTexts::ClearOf(const std::vector<Rect>& labels, Rect box) {
  const float up = Pass(labels, box, true);
  const float view_top = PerWorld<View>().WorldSize().y / 2;
  return box.max.y + up <= view_top ? up : Pass(labels, box, false);
}

}  // namespace Lumbrix
