#include "framework/effects/floating_texts.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangles.h"

namespace Lumbrix {
namespace {

constexpr float kRise = 1;

}  // namespace

void FloatingTexts::Float(const Ref<Node>& text, Vec3 position, float move_duration,
                          float fade_duration) {
  Entry entry{.text = text, .serial = next_serial++, .start = position};
  const auto corners = WorldCorners(*text);
  entry.low = entry.high = Vec2(corners[0] - position);
  for (const Vec3& corner : corners) {
    entry.low = glm::min(entry.low, Vec2(corner - position));
    entry.high = glm::max(entry.high, Vec2(corner - position));
  }
  entries.push_back(entry);
  Restack();

  const auto rise = [this, serial = entry.serial](float t) { Rise(serial, t * kRise); };
  Sequence()
      .Append(TweenProgress(*text, move_duration, rise))
      .Append(text->GetOrAdd<CanvasGroup>()->FadeTo(0, fade_duration))
      .OnComplete([text] {
        if (text) text->Destroy();
      });
}

void FloatingTexts::Rise(int serial, float rise) {
  const auto entry = std::ranges::find(entries, serial, &Entry::serial);
  if (entry == entries.end()) return;
  entry->rise = rise;
  Restack();
}

// From the newest down: a text that started at about the same height as a newer one, and shares
// some of its width, is kept above it.
void FloatingTexts::Restack() {
  std::erase_if(entries, [](const Entry& entry) { return !entry.text; });
  for (auto older = entries.rbegin(); older != entries.rend(); ++older) {
    float bottom = older->start.y + older->rise + older->lift + older->low.y;
    for (auto newer = entries.rbegin(); newer != older; ++newer) {
      const bool side_by_side = older->start.x + older->high.x <= newer->start.x + newer->low.x ||
                                newer->start.x + newer->high.x <= older->start.x + older->low.x;
      const bool started_below = older->start.y + older->high.y <= newer->start.y + newer->low.y;
      if (side_by_side || started_below) continue;
      const float top = newer->text->WorldPosition().y + newer->high.y;
      if (bottom < top) {
        older->lift += top - bottom;
        bottom = top;
      }
    }
    older->text->SetWorldPosition(older->start + Vec3(0, older->rise + older->lift, 0));
  }
}

}  // namespace Lumbrix
