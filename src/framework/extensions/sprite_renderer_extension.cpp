#include "framework/extensions/sprite_renderer_extension.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas_group.h"

namespace Lumbrix::SpriteRendererExtension {

Sequence DOFade(Node& node, float end_alpha, float duration) {
  const Sequence fade;
  for (const auto& renderer : node.AllInChildren<SpriteRenderer>()) {
    fade.Join(renderer->FadeTo(end_alpha, duration));
  }
  for (const auto& group : node.AllInChildren<CanvasGroup>()) {
    fade.Join(group->FadeTo(end_alpha, duration));
  }
  return fade;
}

void SetFade(Node& node, float alpha) {
  for (const auto& renderer : node.AllInChildren<SpriteRenderer>()) renderer->color.a = alpha;
  for (const auto& group : node.AllInChildren<CanvasGroup>()) group->alpha = alpha;
}

Sequence DOColor(Node& node, Color end_color, float duration) {
  const Sequence change;
  for (const auto& renderer : node.AllInChildren<SpriteRenderer>()) {
    change.Join(renderer->ColorTo(end_color, duration));
  }
  return change;
}

Sequence DOBreathe(SpriteRenderer& renderer, float duration) {
  renderer.node().SetActive(true);
  const Sequence blink;
  for (const float alpha : {0.f, 1.f, 0.f}) blink.Append(renderer.FadeTo(alpha, duration));
  blink.SetLoops(kEndless);
  return blink;
}

Sequence DOBreathe2(SpriteRenderer& renderer, float duration1, float duration2, float duration3,
                    float duration4, float duration5, float duration6) {
  renderer.node().SetActive(true);
  renderer.color.a = 0;
  const Sequence blink;
  blink.Append(renderer.FadeTo(1, duration1))
      .Append(renderer.FadeTo(0.5f, duration2))
      .Append(renderer.FadeTo(1, duration3))
      .Append(renderer.FadeTo(0, duration4))
      .AppendInterval(duration5 + duration6)
      .SetLoops(kEndless);
  return blink;
}

}  // namespace Lumbrix::SpriteRendererExtension
